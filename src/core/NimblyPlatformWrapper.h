#pragma once
// Which kind of player runs the client, and the battle scene's "LevelBehaviour" object.
namespace plat {
class Component;
class SceneObject;
}

class NimblyPlatformWrapper {
 public:
  static bool IsIOS();
  static bool IsAndriod();
  // The engine's macOS or Windows editor.
  static bool IsEditor();
  // The active scene object named "LevelBehaviour", or null.
  static plat::SceneObject* FindLevelBehaviourObj();
  // The battle director component ("LevelBehaviour", by class name) on that object, or null.
  static plat::Component* FindLevelBehaviour();
};

