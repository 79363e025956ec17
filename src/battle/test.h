#pragma once
// An empty component.
#include "core/BehaviourBase.h"

class test : public BehaviourBase {};
