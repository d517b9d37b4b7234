#pragma once
// The counters of a running level that the restaurants' level drivers and customers share with
// the scoring band and the results screen. Each one lives here once; its owner class (named in
// the comment, the name the console's `state` uses) keeps a reference to it under its own name.
// They outlive scene loads; each one's reset moment is noted.
namespace core {

struct LevelCounters {
    // CusomerManager.NumberofCustomers / MashawiCustomerManager.NumberofCustomers: customers
    // who have not yet sat down and ordered. Set by the level driver when the level starts.
    static inline int hummusCustomersWaiting = 0;
    static inline int grillCustomersWaiting = 0;

    // ClockCode.clockTimeOut: the time is up. Reset by the clock when the level starts.
    static inline bool clockTimeOut = false;
    // MoneyCollected.score: stars won. Reset when the goal bar is created.
    static inline int score = 0;
    // CheckMoney.levelComplete: the level has ended. Not reset when a level starts: the first
    // cash pile of the new level clears it when it is made.
    static inline bool levelComplete = false;

    // finisScreenNumbers: the day's sums reset when the results canvas is created; the customer
    // counts are overwritten by the level driver every frame.
    static inline int todayTotalIncome = 0;
    static inline int todayTips = 0;
    static inline int todayIncome = 0;
    static inline int SadCustomers = 0;
    static inline int HappyCustomer = 0;

    // ExpCollected: a level-up's pending gift, paid by the level driver at the end of the level.
    // Reset when the experience bar is created.
    static inline bool LvlUpgraded = false;
    static inline int moneyGift = 0;
    static inline int diamondsGift = 0;
};

}  // namespace core
