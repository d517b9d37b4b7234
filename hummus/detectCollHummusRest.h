#pragma once
// A served product on the counter. Its behaviour comes with the kitchen work; for now it holds
// the class-wide hand-off values that customers already read and clear.
//
// Products run after customers in every frame (see CustomerHummusRest::kExecutionOrder): a
// product clears the delivery flags at the start of its update, customers consume them in theirs.
#include <string>

#include "engine/Component.h"

class detectCollHummusRest : public engine::Behaviour<detectCollHummusRest> {
public:
    static constexpr std::string_view kTypeName = "detectCollHummusRest";

    // Name of the product an ingredient touched last. Not reset between levels.
    inline static std::string objectName;
    // Scratch values of a product's update. Overwritten every frame.
    inline static std::string objectName2;
    inline static bool isDestroied = false;
    inline static bool isDestroied2 = false;
    // Kind of the ingredient that touched `objectName`; 0 none. Reset by every product on creation.
    inline static int typeOfMover = 0;
    // Copies of the delivery target's name and order slots. Overwritten every frame.
    inline static std::string CustomerName;
    inline static int PassID1 = 0;
    inline static int PassID2 = 0;
    inline static int PassID3 = 0;
    // A product for slot 1, 2 or 3 of the delivery target has just been handed over. Cleared at
    // the start of every product's update and by the customer that credits it.
    inline static bool toDestroy1 = false;
    inline static bool toDestroy2 = false;
    inline static bool toDestroy3 = false;
    // Brewing time of a tea cup, copied from TeaStove::processTime2 when the cup is made.
    inline static int processTime = 0;
};
