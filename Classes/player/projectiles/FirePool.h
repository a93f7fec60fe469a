#pragma once

#include "core/Pool.h"
#include "core/Singleton.h"

class Fire;

/// The few fires that the flames of a level share.
class FirePool : public Singleton<FirePool> {
public:
    FirePool();

    /// One that has burnt out, or null.
    Fire* getFirstElemAvailable();
    Fire* getOldestElem();

private:
    Pool pool;
};
