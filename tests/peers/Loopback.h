#pragma once

#include <cstdint>

// A TCP socket of this process listening on a free port of the loopback
// address only; its port in `port`. Throws when no loopback port can be had:
// a peer that could not take one must not listen anywhere else.
// `reuseAddress` lets a port left in TIME_WAIT by an earlier peer be taken.
int listenOnLoopback(std::uint16_t &port, bool reuseAddress = false);
