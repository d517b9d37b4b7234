/*
 * Ties text names of the form Class.field to the addresses of class-wide variables, so that the
 * console can look them up. The names are plain strings that the compiler does not compare with
 * the members, so renaming a member means editing its string as well. Several entries are copies
 * of others, refreshed at different moments, and can differ for a while.
 */
#include "hummus/HummusClassValues.h"

#include "engine/ClassValues.h"
#include "hummus/CusomerManager.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelMover.h"
#include "hummus/TeaMover.h"
#include "hummus/TeaStove.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"

void registerHummusClassValues() {
    using engine::registerClassValue;
    // The level driver's counters.
    registerClassValue("CusomerManager.servedCustomers", &CusomerManager::servedCustomers);
    registerClassValue("CusomerManager.lostCustomers", &CusomerManager::lostCustomers);
    registerClassValue("CusomerManager.NumberofCustomers", &CusomerManager::NumberofCustomers);
    registerClassValue("CusomerManager.timeIsOut", &CusomerManager::timeIsOut);

    // Delivery hand-off of the hummus and falafel restaurant.
    registerClassValue("CustomerHummusRest.objectName", &CustomerHummusRest::objectName);
    // detectCollHummusRest::update copies these three into its own PassID1 to PassID3, and a
    // hand-over works on those copies.
    registerClassValue("CustomerHummusRest.PassedID1", &CustomerHummusRest::PassedID1);
    registerClassValue("CustomerHummusRest.PassedID2", &CustomerHummusRest::PassedID2);
    registerClassValue("CustomerHummusRest.PassedID3", &CustomerHummusRest::PassedID3);
    registerClassValue("CustomerHummusRest.objectName2", &CustomerHummusRest::objectName2);
    registerClassValue("CustomerHummusRest.isDestroied1", &CustomerHummusRest::isDestroied1);
    registerClassValue("CustomerHummusRest.isDestroied2", &CustomerHummusRest::isDestroied2);
    registerClassValue("CustomerHummusRest.isDestroied3", &CustomerHummusRest::isDestroied3);
    registerClassValue("CustomerHummusRest.tips", &CustomerHummusRest::tips);
    registerClassValue("detectCollHummusRest.CustomerName", &detectCollHummusRest::CustomerName);
    registerClassValue("detectCollHummusRest.PassID1", &detectCollHummusRest::PassID1);
    registerClassValue("detectCollHummusRest.PassID2", &detectCollHummusRest::PassID2);
    registerClassValue("detectCollHummusRest.PassID3", &detectCollHummusRest::PassID3);
    // Every product's update clears these three, so a flag raised during a hand-over shows only
    // until the next such update.
    registerClassValue("detectCollHummusRest.toDestroy1", &detectCollHummusRest::toDestroy1);
    registerClassValue("detectCollHummusRest.toDestroy2", &detectCollHummusRest::toDestroy2);
    registerClassValue("detectCollHummusRest.toDestroy3", &detectCollHummusRest::toDestroy3);
    // The product that last touched a topping; only a product with this name takes the topping.
    registerClassValue("detectCollHummusRest.objectName", &detectCollHummusRest::objectName);
    registerClassValue("detectCollHummusRest.typeOfMover", &detectCollHummusRest::typeOfMover);
    // Overwritten by every product's update, so it names whichever product updated last.
    registerClassValue("detectCollHummusRest.objectName2", &detectCollHummusRest::objectName2);
    // Copy of hummusBowl.toDestroy; the next entry copies FalafelMover.toDestroy.
    registerClassValue("detectCollHummusRest.isDestroied", &detectCollHummusRest::isDestroied);
    registerClassValue("detectCollHummusRest.isDestroied2", &detectCollHummusRest::isDestroied2);
    registerClassValue("detectCollHummusRest.processTime", &detectCollHummusRest::processTime);
    registerClassValue("hummusBowl.objectName", &hummusBowl::objectName);
    registerClassValue("hummusBowl.toDestroy", &hummusBowl::toDestroy);
    registerClassValue("FalafelMover.objectName", &FalafelMover::objectName);
    registerClassValue("FalafelMover.toDestroy", &FalafelMover::toDestroy);
    registerClassValue("FalafelMover.ProductIDNumber", &FalafelMover::ProductIDNumber);

    // Kitchen counters and timings.
    registerClassValue("instantiateIng.number", &instantiateIng::number);
    // Written by TeaStove::ReadLevel; it stays 0 until a stove has read a level from 0 to 3.
    registerClassValue("TeaStove.processTime2", &TeaStove::processTime2);
    // Taken from TeaStove.processTime2 when a cup is created, so it keeps the old time until
    // another cup appears.
    registerClassValue("TeaMover.processTime", &TeaMover::processTime);
}
