#pragma once

// What the statistics screen needs from the rest of the program: nothing yet, but the screen
// takes it like every other feature module takes its callbacks.
class StatisticCallbacks {
public:
    virtual ~StatisticCallbacks() = default;
};

class StatisticCallbacksImpl final : public StatisticCallbacks {};
