#pragma once
// The game's fixed limits, the battlefield's physics and layout values, the palette of hit tints and gauges, the
// names of an entity's child objects, the device settings and two tuning values copied from the balance data at
// start. `constexpr` values never change; the others start as below and are changed only by their writers.
#include "foundation/GameEnums.h"

#include "engine/core/Math.h"
#include "engine/render/Draw.h"

#include <cstdint>
#include <string_view>

// A colour of 8-bit channels, as the palette is written.
constexpr wg::Color rgba8(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

class Environments {
public:
    Environments() = delete;

    // Limits.
    static constexpr std::int32_t _heroSlotMaxNum = 5;
    static constexpr std::int32_t _towerSlotMaxNum = 6;
    static constexpr std::int32_t _maxBowmanNum = 9;
    static constexpr std::int32_t _maxFootmanNum = 5;
    static constexpr std::int32_t _maxBombNum = 2;
    static constexpr std::int32_t _maxCatapultNum = 2;
    static constexpr std::int32_t _maxFirstTowerCount = 3;
    static constexpr std::int32_t _maxGateDecoLevel = 45;
    static constexpr std::int32_t _maxBowmanSkinLevel = 18;
    static constexpr std::int32_t _maxFootManSkinLevel = 11;
    static constexpr std::int32_t _maxBombSkinLevel = 6;
    static constexpr std::int32_t _maxCatapultSkinLevel = 6;
    static constexpr std::int32_t _maxBowmanUpgradeLevel = 162;
    static constexpr float _maxObtainTowerNum = 999;
    static constexpr std::int32_t _plusMaxGold = 100'000'000;
    static constexpr std::int32_t _plusMaxJewel = 10'000'000;
    static constexpr std::int32_t MAX_WP_COUNT = 4; // WP pickups on the field at once
    static constexpr std::int32_t _TOOLTIP_MAX = 6;
    static constexpr float _slowScale = 0;
    static constexpr float _deathRateMin = 0.4f;
    static constexpr float _bowmanDeltaX = -0.65f; // steps between bowmen on the wall
    static constexpr float _bowmanDeltaY = -0.57f;

    // Names of an entity's child objects.
    static constexpr std::string_view attackColliderName = "AttackCollider";
    static constexpr std::string_view healColliderName = "HealCollider";
    static constexpr std::string_view beHitColliderName = "BeHitCollider";
    static constexpr std::string_view detectColliderName = "DetectCollider";
    static constexpr std::string_view entityColliderName = "EntityTouchCol";
    static constexpr std::string_view myColliderName = "MyTouchCol";
    static constexpr std::string_view spriteObjectName = "SpriteObject";
    static constexpr std::string_view particleObjectName = "ParticleObject";
    static constexpr std::string_view animationObjectName = "AnimationObject";
    static constexpr std::string_view shootTsAtkName = "ShootPosAtk";
    static constexpr std::string_view shootTsAddName = "ShootPosAdd";
    static constexpr std::string_view shootTsSkillName = "ShootPosSkill";
    static constexpr std::string_view eyeBlinkAniName = "EyeBlink";
    static constexpr std::string_view hairAniName = "HairLooping";

    // The battlefield.
    static inline float _gravity = -100;      // world units per second squared, applied by whatever throws
    static inline float _genPos1 = -14;       // where Team1's units appear
    static inline float _genPos2 = 14;        // where Team2's units appear
    static inline float _attackFloat = 200;   // constant of the damage formula
    static inline float _maxWP = 10;          // see UpdateMaxWp
    static inline float _WAVE_DELAY_TIME = 0; // copied from the tuning row at start, then at every wave start
    static inline float _WP_RATE_TIME = 0;    // copied from the tuning row at start
    static inline wg::Vec3 _screenCenter{3, 4, 1};
    static inline wg::Vec3 _deathInitPos{0, 20, 0}; // where a deactivated entity is parked
    // The off-screen offset that the top bar gives its hidden panels: two screen widths to the left. The
    // interface is laid out on the canvas, so the canvas is the screen here.
    static inline wg::Vec2 _screenHalf{-2 * wg::kCanvasWidth, 0};
    static inline wg::Vec2 _referenceResolution{0, 0}; // the root canvas's, copied when it is made
    static inline std::int32_t _tooltipCount = 0;      // the next loading tip

    // The palette.
    static constexpr wg::Color _colorBlack = rgba8(0, 0, 0);
    static constexpr wg::Color _colorBlackAlpha = rgba8(0, 0, 0, 0);
    static constexpr wg::Color _colorGreen = rgba8(79, 255, 27);
    static constexpr wg::Color _colorGreenAlpha = rgba8(79, 255, 27, 0);
    static constexpr wg::Color _colorRed = rgba8(255, 29, 29);
    static constexpr wg::Color _colorIceBlue = rgba8(12, 113, 255);
    static constexpr wg::Color _colorRedAlpha = rgba8(255, 29, 29, 0);
    static constexpr wg::Color _colorPurple = rgba8(127, 0, 255);
    static constexpr wg::Color _colorLightBlue = rgba8(0, 102, 204);
    static constexpr wg::Color _colorLightRed = rgba8(204, 51, 0);
    static constexpr wg::Color _colorLightYellow = rgba8(255, 206, 0);

    // Device settings.
    static inline std::int32_t _bgmOn = 1; // music switch: 1 on, 0 off; read from the preferences at start
    static inline std::int32_t _effOn = 1; // effect sound switch, likewise
    static inline eDeviceType _deviceType = eDeviceType::Phone;
    static inline std::int32_t LocalPushDayTime = 86'400;    // seconds to the daily reminder
    static inline std::int32_t LocalPushRewardTime = 14'400; // seconds to the timed-reward notice

    static constexpr float kBaseMaxWp = 10;
    // _maxWP = 10 + the player's level of the mana tree's capacity upgrade.
    static void UpdateMaxWp();
    static void UpdateMaxWp(std::int32_t manaMaxUpgradeCount) {
        _maxWP = kBaseMaxWp + static_cast<float>(manaMaxUpgradeCount);
    }
};
