/*
 * Passes the gold shop's opening and closing to the shared setShopPanelOpen, with button2sound for
 * opening and button1sound for closing, and can put the diamond panel away separately.
 */
#include "monetization/ManageCoinsIAP.h"

#include "engine/Wiring.h"
#include "engine/World.h"
#include "monetization/ShopPanel.h"

// The check shows only that a first child exists; setShopPanelOpen toggles whichever child stands
// first, so the panel must keep that place.
void ManageCoinsIAP::onCreate() {
    FK_WIRED(object().child(0), "its shop panel as child 0");
    FK_WIRED(DiaPanel, "the diamond shop panel");
}

void ManageCoinsIAP::ShowPanel() {
    monetization::setShopPanelOpen({object(), {&rest1Panel, &rest2Panel, &rest3Panel}}, true, button2sound.get());
}

void ManageCoinsIAP::ClosePanel() {
    monetization::setShopPanelOpen({object(), {&rest1Panel, &rest2Panel, &rest3Panel}}, false, button1sound.get());
}

void ManageCoinsIAP::closeDiaPanel() { monetization::deactivate(DiaPanel); }

void ManageCoinsIAP::describe(engine::FieldVisitor& v) {
    v.field("DiaPanel", DiaPanel);
    engine::numberedFields(v, "rest", "Panel", rest1Panel, rest2Panel, rest3Panel);
    engine::numberedFields(v, "button", "sound", button1sound, button2sound);
}
