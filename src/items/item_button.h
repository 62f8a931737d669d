#pragma once

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "progress/item_buttons.h"

// One button of the item bar: an item (its stock label, gift marker and the placement or effect
// it creates), the bar's slide toggle or its shop button. On the first map the bar is the lesson's:
// only item1 and item2 show, each with a stock of its own that is never saved.
class ItemButton : public engine::Behaviour<ItemButton> {
public:
    static constexpr int kTutorialStock = 10;
    // The panel counts as at a place within this distance of it.
    static constexpr float kAtPlace = 0.1f;

    ItemButtons nameItem = ItemButtons::item1;
    engine::Ref<engine::Text> textNumberItem;
    engine::Ref<engine::GameObject> objGiftItem;
    engine::Ref<engine::GameObject> objItem;
    engine::Ref<engine::GameObject> objParentItem;
    engine::Ref<engine::GameObject> posEnableItem, posOffItem;
    float slideSeconds = 0.3f;  // real time, so that the bar slides during a pause too
    engine::SpriteHandle spriteRight, spriteLeft;
    engine::SpriteHandle spriteLock, spriteUnlock;
    bool isEnableItem = false;
    engine::AudioClipHandle clipClicked;
    int tutorialNumberItem1 = kTutorialStock;
    int tutorialNumberItem2 = kTutorialStock;
    // The map whose first play gives this item, and how many.
    int giftMap = 0;
    int giftAmount = 0;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

    void ChooseItemItem();
    void CheckMoveHand();
    void CheckMoveHandTutorial1();
    void CheckMoveHandTutorial2();
    void DisplayText();
    void SetAddGift();
    void SetAddAuto(int number);
    static void SetGift(ItemButtons item, int state);
    static int GetGift(ItemButtons item);
    static int GetIndex(ItemButtons item);

    void OnOffAutoItem();
    void OnItem();
    void OffItem();
    void SetIsEnableItem();
    void LockThis();
    void UnLockThis();

    bool isItem() const { return nameItem <= ItemButtons::item8; }

private:
    void OnRelease();
    void ChooseOnTutorialMap();
    void ChooseOnOtherMaps();
    void HandCallback(engine::GameObject& copy, std::function<void()> callback);
    void SlideTo(engine::GameObject* target);
    bool PanelHeldByLesson() const;
    int& TutorialStock();
    int Index() const { return static_cast<int>(nameItem); }

    bool pressed_ = false;
};
