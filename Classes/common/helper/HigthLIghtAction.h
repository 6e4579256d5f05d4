#pragma once
// Animates a node's highlight factor (see HighLightUtil) from one value to another over time.
#include "eng.h"

class HigthLIghtAction : public eng::ActionInterval {
public:
    static HigthLIghtAction* create(float duration, float from, float to);
    bool init(float duration, float from, float to);

    float getFrom() const { return from_; }
    float getTo() const { return to_; }
    const char* kind() const override { return "HigthLIghtAction"; }
    HigthLIghtAction* clone() const override;
    HigthLIghtAction* reverse() const override;  // from and to exchanged
    void update(float t) override;

private:
    float to_ = 0;
    float from_ = 0;
};
