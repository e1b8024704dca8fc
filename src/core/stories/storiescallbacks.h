#pragma once

#include "platform/env.h"

// What the stories screens need from the rest of the program. Turning a story into a habit opens
// the editor, which the screens do themselves; the build environment is what they read here.
class StoriesCallbacks {
public:
    virtual ~StoriesCallbacks() = default;
    virtual const Env& env() const = 0;
};

class StoriesCallbacksImpl final : public StoriesCallbacks {
public:
    explicit StoriesCallbacksImpl(Env env)
        : m_env(env) {}
    const Env& env() const override { return m_env; }

private:
    const Env m_env;
};
