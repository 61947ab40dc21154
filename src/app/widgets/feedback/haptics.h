#pragma once

// A felt knock where a screen asks for one. Desktops have nothing to knock with, so it does nothing;
// the calls stay so that the places are known when a device can.
namespace velto {

inline void hapticMediumImpact() {}

} // namespace velto
