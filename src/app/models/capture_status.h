#pragma once

namespace velto {

// The user's capture state for today, as the backend reports it.
struct CaptureStatus {
    bool consented = false; // agreed to send pictures to the analysis
    int used = 0;           // pictures analysed today
    int dailyLimit = 0;     // pictures allowed per day

    // What is left today: dailyLimit - used within 0 .. dailyLimit; 0 for a limit below 0.
    [[nodiscard]] int remaining() const;

    friend bool operator==(const CaptureStatus &, const CaptureStatus &) = default;
};

} // namespace velto
