/*
 * Builds a slot's pictures and labels and switches what they show. A slot counts as empty exactly
 * while its item picture is hidden, so setting a sprite alone does not fill it: TurnEmpty(false)
 * is needed too. Tints and the placeholder flag are separate from that state.
 */
#include "items/ItemSlot.h"

ItemSlot::ItemSlot(std::string name)
    : Button(std::move(name)),
      background(Make<Picture>("background")),
      frame(Make<Picture>("frame")),
      item(Make<Picture>("item")),
      level(Make<Label>("level")),
      price(Make<Label>("price")),
      minLevel(Make<Label>("minLevel")) {
    price.SetShown(false);
    minLevel.SetShown(false);
    background.SetSprite(std::string("Sprites/ui/") + kBackgroundSprite);
    frame.SetSprite(std::string("Sprites/ui/") + kFrameSprite);
    TurnEmpty(true);
}

void ItemSlot::SetItemSprite(const std::string& path) {
    item.SetSprite(kSpriteFolder + path);
    SetPlaceholder(false);
}

void ItemSlot::ShowPlaceholder(const std::string& path) {
    item.SetSprite(kSpriteFolder + path);
    SetPlaceholder(true);
}

void ItemSlot::SetPlaceholder(bool placeholder) {
    // NotifyChanged runs only when the flag flips; another sprite of the same kind ends here.
    if (placeholder_ == placeholder) return;
    placeholder_ = placeholder;
    NotifyChanged();
}

void ItemSlot::TurnEmpty(bool empty) {
    item.SetShown(!empty);
    // Turning a slot non-empty shows the level again, so HideLevel(true) has to come after
    // TurnEmpty(false).
    level.SetShown(!empty);
}

void ItemSlot::ShowStanding(Rgba frameColor, bool usable) {
    SetFrameColor(frameColor);
    SetItemColor(usable ? kPlainTint : kUnusableTint);
}

void ItemSlot::ClearStanding() {
    SetFrameColor(kPlainTint);
    SetItemColor(kPlainTint);
}

void ItemSlot::ShowOffer(const std::string& priceText, const std::string& levelText) {
    price.SetText(priceText);
    minLevel.SetText(levelText);
    price.SetShown(true);
    minLevel.SetShown(true);
}
