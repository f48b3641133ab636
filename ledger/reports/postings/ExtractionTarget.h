// The manual posting window whose "Извличане" is running, for the extraction loader to fill.
#pragma once

namespace ledger {

class Tform888;

// Marks the window for as long as it lives.
class ExtractionTarget {
public:
    explicit ExtractionTarget(Tform888& form);
    ~ExtractionTarget();
    ExtractionTarget(const ExtractionTarget&) = delete;
    ExtractionTarget& operator=(const ExtractionTarget&) = delete;
    // The marked window; nullptr when none.
    static Tform888* Current();

private:
    Tform888* previous_;
};

} // namespace ledger
