#pragma once
// Gives a scene that carries it the class lookup: creates "codeHelper" with CodeHelper.
#include "core/BehaviourBase.h"

class InitCode : public BehaviourBase {
 public:
  void SetUp() override;
};
