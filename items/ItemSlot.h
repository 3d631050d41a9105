#pragma once
// One slot wherever an item is shown: a button with a background, a frame, the
// item picture and its upgrade level.
#include <cstdint>
#include <string>

#include "platform/Control.h"

class ItemSlot : public Button {
public:
    static constexpr const char* kSpriteFolder = "Sprites/eq/";
    static constexpr const char* kBackgroundSprite = "slot_background";
    static constexpr const char* kFrameSprite = "slot_frame";
    // An item the player cannot use yet shows through at this alpha.
    static constexpr Rgba kUnusableTint{255, 255, 255, 90};
    static constexpr Rgba kPlainTint{};

    explicit ItemSlot(std::string name);

    void SetItemSprite(const std::string& path);
    // An empty equipment slot shows the picture of what belongs there.
    void ShowPlaceholder(const std::string& path);
    bool IsPlaceholder() const { return placeholder_; }
    void SetBackgroundSprite(const std::string& path) { background.SetSprite(kSpriteFolder + path); }
    void SetFrameSprite(const std::string& path) { frame.SetSprite(kSpriteFolder + path); }
    void SetItemColor(Rgba color) { item.SetTint(color); }
    void SetBackgroundColor(Rgba color) { background.SetTint(color); }
    void SetFrameColor(Rgba color) { frame.SetTint(color); }
    void TurnEmpty(bool empty);
    void HideLevel(bool hide) { level.SetShown(!hide); }
    bool IsEmpty() const { return !item.IsShown(); }
    void SetLevel(std::int32_t lvl) { level.SetText("+" + std::to_string(lvl)); }
    // The tier frame and the dimming of an item above the player's level; nothing for an empty slot.
    void ShowStanding(Rgba frameColor, bool usable);
    void ClearStanding();
    // The shop's price and required level under the picture.
    void ShowOffer(const std::string& priceText, const std::string& levelText);

    Picture& background;
    Picture& frame;
    Picture& item;
    Label& level;
    Label& price;
    Label& minLevel;

private:
    void SetPlaceholder(bool placeholder);

    bool placeholder_ = false;
};
