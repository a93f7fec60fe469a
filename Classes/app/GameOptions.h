#pragma once

/// The player's options. The application reads them at launch and stores them when it goes to the background.
struct GameOptions {
    static inline bool s_musicActive = true;
    static inline bool s_soundActive = true;
    static inline bool s_joystickStatic = true;  ///< false lets the on-screen stick move to the touch
    static inline bool s_joystickActive = true;  ///< the HUD builds the touch controls

    static void load();
    static void store();
};
