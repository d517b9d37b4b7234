#include "monetization/ManageCoinsIAP.h"

#include "engine/World.h"
#include "monetization/ShopPanel.h"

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
