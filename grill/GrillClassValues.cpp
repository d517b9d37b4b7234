/*
 * Makes static fields of the grill classes readable from the console by pairing a text key with
 * each field's address. One call registers the whole list; it keeps no state here and runs no game
 * logic. The keys fall into the customer counters, the hand-off between customers, plates and
 * destroyMet, and the running numbers of the stations.
 */
#include "grill/GrillClassValues.h"

#include "engine/ClassValues.h"
#include "grill/MashawiCustomerManager.h"
#include "grill/MashawiIns.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiPlates.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/destroyMet.h"

// Each key is a plain string that the compiler cannot check against the member beside it. Renaming
// a field therefore leaves its key unchanged, and a script that reads the value must use the text
// written here.
void registerGrillClassValues() {
    using engine::registerClassValue;
    // The level driver's counters.
    registerClassValue("MashawiCustomerManager.servedCustomers", &MashawiCustomerManager::servedCustomers);
    registerClassValue("MashawiCustomerManager.lostCustomers", &MashawiCustomerManager::lostCustomers);
    registerClassValue("MashawiCustomerManager.NumberofCustomers", &MashawiCustomerManager::NumberofCustomers);
    registerClassValue("MashawiCustomerManager.timeIsOut", &MashawiCustomerManager::timeIsOut);

    // Delivery hand-off.
    using Customer = MashawiRestaurantCustomer;
    // The alias shortens only the C++ side; the key keeps the full class name.
    registerClassValue("MashawiRestaurantCustomer.objectName", &Customer::objectName);
    registerClassValue("MashawiRestaurantCustomer.objectName2", &Customer::objectName2);
    registerClassValue("MashawiRestaurantCustomer.PassedID1", &Customer::PassedID1);
    registerClassValue("MashawiRestaurantCustomer.PassedID2", &Customer::PassedID2);
    registerClassValue("MashawiRestaurantCustomer.PassedID3", &Customer::PassedID3);
    registerClassValue("MashawiRestaurantCustomer.isDestroied1", &Customer::isDestroied1);
    registerClassValue("MashawiRestaurantCustomer.isDestroied2", &Customer::isDestroied2);
    registerClassValue("MashawiRestaurantCustomer.isDestroied3", &Customer::isDestroied3);
    registerClassValue("MashawiRestaurantCustomer.tips", &Customer::tips);
    registerClassValue("MashawiPlates.objectName", &MashawiPlates::objectName);
    registerClassValue("MashawiPlates.objectName2", &MashawiPlates::objectName2);
    registerClassValue("MashawiPlates.CustomerName", &MashawiPlates::CustomerName);
    // Plates spell these PassID1 to PassID3 where the customer has PassedID1 to PassedID3, so a
    // script has to pick the form that belongs to the class.
    registerClassValue("MashawiPlates.PassID1", &MashawiPlates::PassID1);
    registerClassValue("MashawiPlates.PassID2", &MashawiPlates::PassID2);
    registerClassValue("MashawiPlates.PassID3", &MashawiPlates::PassID3);
    registerClassValue("MashawiPlates.toDestroy1", &MashawiPlates::toDestroy1);
    registerClassValue("MashawiPlates.toDestroy2", &MashawiPlates::toDestroy2);
    registerClassValue("MashawiPlates.toDestroy3", &MashawiPlates::toDestroy3);
    registerClassValue("MashawiPlates.typeOfMover", &MashawiPlates::typeOfMover);
    // A single unnumbered flag, unlike the customer's isDestroied1 to isDestroied3.
    registerClassValue("MashawiPlates.isDestroied", &MashawiPlates::isDestroied);
    registerClassValue("destroyMet.objectName", &destroyMet::objectName);
    registerClassValue("destroyMet.toDestroy", &destroyMet::toDestroy);
    registerClassValue("destroyMet.ProductIDNumber", &destroyMet::ProductIDNumber);

    // The stations' running numbers.
    registerClassValue("MashawiInsStick.number", &MashawiInsStick::number);
    // Three classes use the field name `number`; only the class prefix keeps their keys apart.
    registerClassValue("MashawiInsVeg.number", &MashawiInsVeg::number);
    registerClassValue("MashawiIns.number", &MashawiIns::number);
}
