/*
 * Drives the diamond shop panel through the same helper as the gold shop, so a change to
 * setShopPanelOpen reaches both shops.
 */
#include "monetization/ManageDiamondsIAP.h"

#include "engine/Wiring.h"
#include "engine/World.h"
#include "monetization/ShopPanel.h"

void ManageDiamondsIAP::onCreate() {
    FK_WIRED(object().child(0), "its shop panel as child 0");
    FK_WIRED(CoinsPanel, "the gold shop panel");
}

void ManageDiamondsIAP::ShowPanel() {
    monetization::setShopPanelOpen({object(), {&rest1Panel, &rest2Panel, &rest3Panel}}, true, button2sound.get());
}

void ManageDiamondsIAP::ClosePanel() {
    monetization::setShopPanelOpen({object(), {&rest1Panel, &rest2Panel, &rest3Panel}}, false, button1sound.get());
}

// Hands over the gold panel alone: the three rest panels and the sounds take no part, unlike in
// ClosePanel.
void ManageDiamondsIAP::closeCoinPanel() { monetization::deactivate(CoinsPanel); }

void ManageDiamondsIAP::describe(engine::FieldVisitor& v) {
    v.field("CoinsPanel", CoinsPanel);
    engine::numberedFields(v, "rest", "Panel", rest1Panel, rest2Panel, rest3Panel);
    engine::numberedFields(v, "button", "sound", button1sound, button2sound);
}
