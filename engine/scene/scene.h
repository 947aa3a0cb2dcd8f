// The one tree of objects, and the loading of the next scene into it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace tumblo {

// A scene that is being read in the background. It replaces the current one between two frames.
class SceneLoad : public Tracked {
 public:
  // Reaches 0.9 when the scene is ready, and stays there while activation is held back.
  virtual float Progress() const = 0;
  virtual void AllowActivation() = 0;
};

enum class Activation { WhenReady, Held };

class Scene {
 public:
  static constexpr float kCanvasWidth = 1125;

  // The root: as wide as kCanvasWidth, as high as the window's shape makes it, with its origin in the middle.
  static Node& Canvas();
  static const std::string& Name();

  // Node::Search and Node::Child, from the canvas.
  static Ref<Node> Search(std::string_view path) { return Canvas().Search(path); }
  static Ref<Node> Child(std::string_view path) { return Canvas().Child(path); }
  template <class T>
  static Ref<T> Child(std::string_view path) {
    return Canvas().Child<T>(path);
  }

  // Destroys every object that is not kept, then makes those of the template "Scenes/<name>".
  static void Load(std::string_view name);
  // A newer load takes the place of one under way. The Ref ends with the activation.
  static Ref<SceneLoad> LoadInBackground(std::string_view name, Activation activation = Activation::WhenReady);

  static int ObjectCount();

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  static void Open(Vec2 canvas_size);
  static void Close();
  static void ActivateLoadedScene(bool wait_until_read);
  static void StartComponents();
  static void PhysicsStep();
  static void Update();
  static void Layout();
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static void FinishFrame();

  static void QueueStart(Component& component);
  static void QueueDestroy(Ref<Node> node);
  static void QueueDestroy(Ref<Component> component);
  static void Bury(std::unique_ptr<Tracked> remains);
  static void DestroyTogether(const std::vector<Ref<Node>>& nodes);
  static void CountObject(int change);
};

}  // namespace tumblo
