#include "items/ItemSlot.h"

ItemSlot::ItemSlot(std::string name)
    : Button(std::move(name)),
      background(Make<Picture>("background")),
      frame(Make<Picture>("frame")),
      item(Make<Picture>("item")),
      level(Make<Label>("level")) {
    background.SetSprite(std::string("Sprites/ui/") + kBackgroundSprite);
    frame.SetSprite(std::string("Sprites/ui/") + kFrameSprite);
    TurnEmpty(true);
}

void ItemSlot::TurnEmpty(bool empty) {
    item.SetShown(!empty);
    level.SetShown(!empty);
}
