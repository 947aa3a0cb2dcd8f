// Requests as objects that keep their body and their reply. Nothing creates one: the game uses Request directly.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/ref.h"
#include "protocol/account.h"
#include "protocol/base_data.h"

namespace tumblo {

class HTTPIMSG : public Tracked {
 public:
  virtual void InitPostData() = 0;
  // What `args` holds is up to each proxy.
  virtual void SetPostData(bool autoPost, std::span<const Json> args) = 0;
  virtual void DoPost() = 0;
  // With the reply's text, or the error's.
  virtual void MSGCall(bool success, const std::string& data) = 0;
};

class WRLoginProxy final : public HTTPIMSG {
 public:
  void InitPostData() override;
  // `args` is a flag and a text: the social token when the flag is set, else the device's id.
  void SetPostData(bool autoPost, std::span<const Json> args) override;
  void DoPost() override;
  void MSGCall(bool success, const std::string& data) override;

  // The last reply that could be read, a refusal too.
  const std::optional<LoginBack>& GetData() const { return reply_; }

 private:
  LoginBody body_;
  std::optional<LoginBack> reply_;
};

class WRBaseDataProxy final : public HTTPIMSG {
 public:
  void InitPostData() override;
  // It takes no `args`.
  void SetPostData(bool autoPost, std::span<const Json> args) override;
  void DoPost() override;
  void MSGCall(bool success, const std::string& data) override;

  // The last reply that could be read, a refusal too.
  const std::optional<Reply<BaseData>>& GetData() const { return reply_; }

 private:
  Common body_;
  std::optional<Reply<BaseData>> reply_;
};

}  // namespace tumblo
