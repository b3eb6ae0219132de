// The base of every scene window: the furniture all scenes share (lives badge,
// hand cursors, object slot, map badge, speech bubble, arrow-key steps), written
// once. Each scene declares its own controls in its table's order (that order is
// the stacking order) and hands the shared ones to the furnish… calls.
#pragma once

#include "Form.h"
#include "Game.h"

namespace vx {

class Scene : public Form {
public:
    Scene(Game& game, QString name, QString caption, int widthTwips, int heightTwips);

    // Every scene runs the lives check when it becomes the active window.
    void Form_Activate() override;

    Label* livesLabel() const { return livesLabel_; }
    Image* slotImage() const { return slotImage_; }
    Label* slotFrame() const { return slotFrame_; }
    Image* mapBadge() const { return mapBadge_; }

    // The object slot's handlers, the same on every scene that has it.
    void EtiObjets_Click();
    void ImgObjet_Click();

protected:
    // The lives badge: the count and the wolf's head (its two strokes are plain
    // lines of the scene's table).
    void furnishBadge(Label& EtiVie, Image& ImgTete);
    void furnishHands(Image& ImgMain1, Image& ImgMain2, bool grabbingHand = false);
    void furnishSlot(Image& ImgObjet, Label& EtiBoite, Label& EtiObjets);
    void furnishMap(Image& ImgMap);
    void furnishBubble(Shape& FmeBulle, Shape& FmeBulle2, Shape& FmeBulle3, Shape& FmeBulle4, Label& EtiTexte);

    // A hot spot's cursor: the picture of ImgMain2 when the wolf is in reach,
    // else that of ImgMain1.
    void setHand(Control& spot, bool inReach);
    // One step of arrow-key walking: the facing picture, then 100 twips.
    static void stepWolf(Image& loup, const Image& facing, int dx);

private:
    Label* livesLabel_ = nullptr;
    Image* slotImage_ = nullptr;
    Label* slotFrame_ = nullptr;
    Image* mapBadge_ = nullptr;
    Image* hand1_ = nullptr;
    Image* hand2_ = nullptr;
};

// A line of the badge in the window-text colour.
inline constexpr int kBadgeStrokeWidth = 3;

} // namespace vx
