/*
 * Binds the gold shop's buttons to the shared panel switch, passing this object and its three
 * configured neighbours.
 */
#include "monetization/ManageCoinsIAP.h"

#include "engine/World.h"
#include "monetization/ShopPanel.h"

// Opening plays button2sound and closing plays button1sound.
void ManageCoinsIAP::ShowPanel() {
    monetization::setShopPanelOpen({object(), {&rest1Panel, &rest2Panel, &rest3Panel}}, true, button2sound.get());
}

void ManageCoinsIAP::ClosePanel() {
    monetization::setShopPanelOpen({object(), {&rest1Panel, &rest2Panel, &rest3Panel}}, false, button1sound.get());
}

// Hides the diamond panel alone, with no sound and without showing the other three objects again.
void ManageCoinsIAP::closeDiaPanel() { monetization::deactivate(DiaPanel); }

void ManageCoinsIAP::describe(engine::FieldVisitor& v) {
    v.field("DiaPanel", DiaPanel);
    v.field("rest1Panel", rest1Panel);
    v.field("rest2Panel", rest2Panel);
    v.field("rest3Panel", rest3Panel);
    v.field("button1sound", button1sound);
    v.field("button2sound", button2sound);
}
