#pragma once
// The touch entity: a small pooled object that follows the player's finger while it is down. Its touch box
// reaches the touch boxes that other entities carry (WP pickups), which is how the player collects them. The box
// is bound again in the first frame after every reuse.
#include "units/core/CONEntity.h"

#include "engine/core/Handle.h"

class UCCollider2D;

class CONMyTouch final : public CONEntity {
public:
    // Binds the box once per enabling; the touch manager calls it in the frame of the press, so that even a tap
    // of two frames gets its contact pass.
    void bind();

    wg::Weak<UCCollider2D> _myCustcol; // the "MyTouchCol" box
    bool _bInit = false;               // the box was bound since the entity was last enabled

protected:
    void awake() override;
    void update() override;
    void onDisable() override;
};
