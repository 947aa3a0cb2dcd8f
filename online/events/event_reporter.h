// What the two games' reporters share: events wait in a queue, go to the server in batches, and reach the outside
// SDKs one a frame. Nothing is stored, and a batch that fails is lost.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/routine.h"
#include "online/http/request.h"
#include "protocol/events.h"

namespace tumblo {

class EventReporter {
 public:
  using Done = Request<>::Done;

  virtual ~EventReporter() = default;

  // Starts with an empty queue.
  void InitEvent() { EventPool.clear(); }
  // Queues an event and sends nothing. The caller may fill it in until the next event or send.
  ZorvelEvent& CreatZorvelEvent(std::string_view eventType);
  // Sends the queue if the SDKs are ready and, with `wait`, if it holds a full batch.
  void WaitReport(bool wait = true, Done call = {});

  // `describe` becomes the event's name.
  void UIShowEvent(std::string_view eventType, OptionalText describe = {});
  void UIActionEvent(std::string_view eventType, OptionalText describe = {});

  const std::deque<ZorvelEvent>& Queued() const { return EventPool; }

 protected:
  struct Details {
    OptionalText name;
    OptionalText placementId;
    OptionalText dataObject;
  };

  EventReporter(const char* app_name, std::size_t batch_size) : appName(app_name), MaxEvent(batch_size) {}

  void Report(std::string_view eventType, Details details = {});
  // Hands one event to the outside SDKs.
  virtual void Forward(const std::string& eventType, const std::string& value);

 private:
  void LogEvent(bool wait, Done call);
  Routine ReportToSDK(std::vector<ZorvelEvent> list);

  const char* appName;
  std::size_t MaxEvent;
  std::deque<ZorvelEvent> EventPool;
};

}  // namespace tumblo
