#include "editor/ScopedFlag.h"

ScopedFlag::ScopedFlag(bool& flag, bool value) : flag_(flag), saved_(flag)
{
    flag_ = value;
}

ScopedFlag::~ScopedFlag()
{
    restore();
}

void ScopedFlag::restore()
{
    if (active_) {
        flag_ = saved_;
        active_ = false;
    }
}
