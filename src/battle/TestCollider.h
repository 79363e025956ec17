#pragma once
// Logs "collide with <name>" for the other object of a trigger contact (message "OnTriggerEnter"
// with the other collider).
#include "core/BehaviourBase.h"

class TestCollider : public BehaviourBase {
 public:
  void SetUp() override;
};
