// A colour is written as a colour: a plain number given for one does not
// build. COLOUR_AS_NUMBER picks the one line below written with a number;
// without it every line writes a colour and the file builds (the control), so
// that each probe fails for its number and nothing else.
#include "toolkit/Control.h"
#include "toolkit/Form.h"

#ifndef COLOUR_AS_NUMBER
#define COLOUR_AS_NUMBER 0
#endif

namespace vx {

bool paintTheBoard(Form& form, Label& label, int someInt) {
#if COLOUR_AS_NUMBER == 1
    label.setBackColor(3); // a small number
#else
    label.setBackColor(qbColor(3));
#endif
#if COLOUR_AS_NUMBER == 2
    label.setForeColor(someInt); // any integer at hand
#else
    label.setForeColor(qbColor(someInt));
#endif
#if COLOUR_AS_NUMBER == 3
    const BgrColor creme = 0x00E0ECF1; // the written value, without its type
#else
    const BgrColor creme = 0x00E0ECF1_bgr;
#endif
    label.setHalo(creme);
#if COLOUR_AS_NUMBER == 4
    form.setBackColor(0x01C0FFFF_bgr); // neither 0x00BBGGRR nor a system colour
#else
    form.setBackColor(0x00C0FFFF_bgr);
#endif
#if COLOUR_AS_NUMBER == 5
    return label.BackColor() == 0x000000C0u; // compared with a number
#else
    return label.BackColor() == BgrColor{0x000000C0};
#endif
}

} // namespace vx
