// The base of every scene window (Form1 … Form13). A scene knows its number; its
// header is its window's control table, one member per row in table order (that
// order is the stacking order), the shared furniture among them as the typed
// controls of Furniture.h, which set themselves up and register here. The game
// checks each scene's furniture when it creates it, so a forgotten piece stops
// the program at start-up with the scene's name, never a null pointer later.
#pragma once

#include "GameWindow.h"
#include "toolkit/Control.h"

#include <array>

namespace vx {

// The four objects the wolf can carry.
enum class Objet { Allumeur, Chain, Chapeau, Dynamite };
constexpr std::array<Objet, 4> kObjets = {Objet::Allumeur, Objet::Chain, Objet::Chapeau, Objet::Dynamite};

// The object slot's frame colour is its state.
constexpr BgrColor kSlotIdle = 0x000000C0_bgr;  // dark red
constexpr BgrColor kSlotInUse = 0x0000C000_bgr; // green

class Scene : public GameWindow {
public:
    // A scene is 8235 twips high; its name is "Form" and its number.
    Scene(Game& game, int number, QString caption, int widthTwips);

    int number() const { return number_; }

    // Every scene runs the lives check when it becomes the active window.
    void Form_Activate() override;

    // Stops the program, naming the scene and the piece, if a piece of its
    // furniture is missing or half there (a slot without its frame, say).
    void checkFurniture() const;

    // The furniture, as registered by its controls.
    Label& livesLabel() const;
    bool hasSlot() const { return slotImage_ != nullptr; }
    Image& slotImage() const;
    Label& slotFrame() const;
    Image& mapBadge() const;
    // The scene's own copy of an object's picture (the hat on the wolf's house,
    // say), or null where the scene keeps none.
    const Image* ownCopy(Objet o) const { return ownCopies_[std::size_t(o)]; }

    // One step of arrow-key walking: the facing picture, then dx twips.
    static void stepWolf(Image& loup, const Image& facing, int dx);

    // A hot spot is within the wolf's reach when its hand points: the hand
    // turns as the pointer comes onto it, so it is asked as the pointer would.
    std::optional<bool> withinReach(Control& c) override;
    // The scene's name, where the wolf stands and what lies near him, what he
    // can reach, the lives, then what the scene says of itself.
    QStringList whereabouts() override;

    // The object slot's handlers, the same on every scene that has it.
    void EtiObjets_Click();
    void ImgObjet_Click();

protected:
    // A hot spot's cursor: the picture of ImgMain2 when the wolf is in reach,
    // else that of ImgMain1.
    void setHand(Control& spot, bool inReach);

private:
    friend class LivesLabel;
    friend class BadgeStroke;
    friend class WolfHead;
    friend class Hand;
    friend class SlotImage;
    friend class SlotFrame;
    friend class ObjetsLabel;
    friend class MapBadge;
    friend class OwnObject;

    int number_;
    Label* livesLabel_ = nullptr;
    Image* head_ = nullptr;
    int strokes_ = 0;
    Image* hand1_ = nullptr;
    Image* hand2_ = nullptr;
    Image* slotImage_ = nullptr;
    Label* slotFrame_ = nullptr;
    Label* objetsLabel_ = nullptr;
    Image* mapBadge_ = nullptr;
    std::array<const Image*, 4> ownCopies_{};
};

} // namespace vx
