#include "tutorial/tutorial.h"

engine::Ref<Tutorial> Tutorial::instan;

void Tutorial::Awake() {
    if (!instan) instan = this;
}

void Tutorial::ClickIndex(TypeTutorial, const engine::Vector3&) {}

void Tutorial::ClickIndex(TypeTutorial) {}

void Tutorial::ResetFix() {}

void Tutorial::AddFireCrackerNotFix() {}

void Tutorial::TutorialItem() {}
