/*
 * Shows one enemy's name, picture and figures on a board that freezes the match while open.
 * ShowBoardInformation opens it and picks the first enemy; ChooseEnemy moves the marker and hands
 * the roster entry to ShowEnemyInfo, which fills in the texts. Enemy indices count from 1, while
 * the lists count from 0.
 */
#include "gameplay_ui/info_board.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun_roster.h"
#include "match/kind_names.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "progress/game_data.h"

engine::Ref<InfoBoard> InfoBoard::instance;

void InfoBoard::Awake() {
    if (!instance) instance = this;
}

void InfoBoard::Start() {
    for (std::size_t i = 0; i < enemyNameTexts.size() && i < KindNames::enemyNames.size(); ++i)
        if (enemyNameTexts[i]) enemyNameTexts[i]->text = KindNames::enemyNames[i];
}

void InfoBoard::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(chooseMarker);
    map.Remap(firstEnemyButton);
    map.Remap(enemyPicture);
    for (auto& text : statTexts) map.Remap(text);
    for (auto& text : enemyNameTexts) map.Remap(text);
    map.Remap(chosenNameText);
}

bool InfoBoard::IsOpen() { return instance && instance->gameObject()->activeInHierarchy(); }

int InfoBoard::GetGunPrice(int k) {
    const PermanentUpgradePrices prices = GunRoster::MakePermanentUpgradePrices();
    const std::array<int, 6>* list = prices.ListOf(k);
    // A gun kind without a price list gets this fixed figure.
    if (!list) return 8888;
    // The level index must lie between 0 and 5, because the list holds six prices and the access
    // is unchecked.
    return (*list)[static_cast<std::size_t>(GameData::GetLevelIndex(k))];
}

void InfoBoard::OnOffBoardInfo(bool isOn) {
    MatchInput* buttons = MatchInput::instance.get();
    // Opening calls PauseGame only while time runs, and closing only while it is nearly stopped,
    // so a board opened over a frozen match does not ask for a second pause.
    const bool running = engine::Time::timeScale() >= 0.1f;
    if (isOn) {
        if (running && buttons) buttons->PauseGame(typePause);
        gameObject()->SetActive(true);
        return;
    }
    if (!running && buttons) buttons->PauseGame(typePause);
    gameObject()->SetActive(false);
}

void InfoBoard::ShowBoardInformation() {
    OnOffBoardInfo(true);
    ChooseEnemy(1);
}

void InfoBoard::ChooseEnemy(int index) {
    // Index 0 becomes -1 and wraps to a huge unsigned value, which fails the size test and falls
    // back to firstEnemyButton.
    const auto row = static_cast<std::size_t>(index - 1);
    engine::GameObject* button = row < enemyNameTexts.size() && enemyNameTexts[row]
                                     ? enemyNameTexts[row]->gameObject()->parent()
                                     : firstEnemyButton.get();
    if (chooseMarker && button) {
        chooseMarker->SetParent(button, false);
        chooseMarker->SetLocalPosition({0, 0, -0.05f});
    }
    ShowEnemyInfo(GameData::GetEnemyRoster(index));
    if (chosenNameText) chosenNameText->color = colorWhite;
}

void InfoBoard::ShowEnemyInfo(const EnemyRoster& info) {
    // Kept at 0 or more because std::clamp needs its upper bound not to be below the lower one; an
    // empty list then yields an empty reference below.
    const int last = std::max(0, static_cast<int>(enemyNameTexts.size()) - 1);
    const auto i = static_cast<std::size_t>(std::clamp(info.index - 1, 0, last));
    chosenNameText = i < enemyNameTexts.size() ? enemyNameTexts[i] : engine::Ref<engine::Text>();
    // Every name is reset before the chosen one turns white, so the previous choice does not stay
    // highlighted.
    for (auto& text : enemyNameTexts)
        if (text) text->color = colorNotChosen;
    if (chosenNameText) chosenNameText->color = colorWhite;
    // An index without a sprite leaves the previous picture in place.
    if (enemyPicture && i < enemySprites.size()) enemyPicture->sprite = enemySprites[i];
    const std::array<std::string, 4> texts = {info.name, "Health: " + engine::FormatFloat(info.hitPoints),
                                              "Speed Move: " + engine::FormatFloat(info.speedMove),
                                              "Burned blood loss: " + engine::FormatFloat(info.timeBurn) + "/s"};
    for (std::size_t t = 0; t < texts.size(); ++t)
        if (statTexts[t]) statTexts[t]->text = texts[t];
}

void InfoBoard::PlayClick() {
    if (SoundManager::instance && clipClickDown) SoundManager::instance->PlaySingle(clipClickDown);
}
