#include "tutorial/tutorial.h"

engine::Ref<Tutorial> Tutorial::instance;

void Tutorial::Awake() {
    if (!instance) instance = this;
}

void Tutorial::ClickIndex(TutorialStep, const engine::Vector3&) {}

void Tutorial::ClickIndex(TutorialStep) {}

void Tutorial::ResetFix() {}

void Tutorial::AddGunNotFix() {}

void Tutorial::TutorialItem() {}

void Tutorial::OffHandFly() {}
