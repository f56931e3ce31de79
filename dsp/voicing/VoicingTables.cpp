/*
 * Holds the voicing of four tape machines in a compact form and expands it into full slot tables
 * at compile time. Each Machine gives a number once, or four times where it changes with level.
 * For each level point setOf calls tableAt, which writes the band rows in sequence and the
 * remaining stages by name. The results, four tables and their thresholds for each machine, make
 * up tapeVoicingTables. The values in initialVoicingSlots are written out by hand and take no part
 * in this.
 */
#include "dsp/voicing/VoicingTables.h"

namespace q570
{

namespace
{
/** One slot's value at P1 to P4. A single number holds at all four. */
struct ByLevel
{
    // Not explicit, so that a bare number in a row can stand for four equal ones: a flutter of 2
    // reads as 2 at P1, P2, P3 and P4.
    constexpr ByLevel (double all) : ByLevel (all, all, all, all) {}
    constexpr ByLevel (double p1, double p2, double p3, double p4) : points { p1, p2, p3, p4 } {}

    // Point 0 is P1 and point 3 is P4. The numbers stay double until they are read here, so the
    // rows need no f suffix.
    constexpr float operator[] (std::size_t point) const { return static_cast<float> (points[point]); }

    std::array<double, numLevelPoints> points;
};

// What a band does as its key rises above the threshold.
constexpr double lifts = 0.0, dips = 1.0;

/** In the order of `BandSlot`. */
struct Band
{
    // Solo is left out because tableAt adds it. ByLevel has no default constructor, so a row that
    // is one number short does not compile, but a row with two numbers swapped does.
    ByLevel on, frequency, q, gain, dynamicMode, threshold, release, attack, knee, ratio, keyLowPass, keyHighPass;
};

// What sets one pairing of tape formula and speed apart from the others. The stage switches and
// the limiter's release are not here, because tableAt gives them the same values on every machine.
struct Machine
{
    // Falls from P1 to P4 on each machine. ByLevel only serves to hold the four numbers: the one
    // at a given point goes with the table of that point.
    ByLevel levelThresholds;
    // The first row becomes band 0 of slotOf, while the notes on the bands below count from 1.
    std::array<Band, numBands> bands;
    ByLevel wow, flutter, parallelSaturationMode, harmonics, headBumpFrequency, headBumpAmount, limiterThreshold,
        saturatorDrive, width, widthPosition, widthMode;
};

// The same on every machine, because the limiter also runs in THRU.
constexpr double limiterReleaseMs = 3.0;

// Band 1 keeps the sub-bass from overloading the tape, band 2 lets the bass bloom, band 3 holds the low mids, band 4
// brings the presence forward, and band 5 is the loss of treble at high levels, which the higher speed suffers less.

// clang-format off
constexpr Machine formula900At15 {
    .levelThresholds = { -12.9, -18.9, -22.6, -50 },
    .bands = { {
    //    on  Hz                               Q    dB    mode   threshold  release attack knee ratio key LP  key HP
        { 1,  24,                              0.9, 0,    dips,  -25.1,     60,     20,    3,   1.2,  120,    10   },
        { 1,  { 51.05, 51.05, 43.84, 47.34 },  1.2, 0.2,  lifts, -30,       60,     40,    6,   1.04, 140,    25   },
        { 1,  { 167.39, 167.39, 170, 178.82 }, 0.7, 0.1,  dips,  -28,       60,     30,    6,   1.06, 420,    80   },
        { 1,  2200,                            0.6, 0.1,  lifts, -30,       60,     8,     6,   1.03, 4500,   1000 },
        { 1,  12000,                           0.7, 0.2,  dips,  -30,       12,     1.2,   6,   1.16, 20000,  5000 },
    } },
    .wow = { 7, 7, 10, 11 },
    .flutter = 2,
    .parallelSaturationMode = 3,
    .harmonics = { 0.35, 0.35, 0.35, 30.45 },
    .headBumpFrequency = 38,
    .headBumpAmount = { 39, 39, 39, 37 },
    .limiterThreshold = { 0, -2.6, -4.7, -6.2 },
    .saturatorDrive = { 7.9, 7.9, 7.1, 9.3 },
    .width = { 2.74, 2.74, 2.24, 2.24 },
    .widthPosition = 1,
    .widthMode = 0,
};

// Few band values move with level here. Band 1's threshold is -25.1 in the first three tables and
// -18.7 in the fourth, at index 5 of each.
constexpr Machine formula900At30 {
    .levelThresholds = { -13.9, -19.9, -24.6, -40.2 },
    .bands = { {
    //    on  Hz                             Q    dB    mode   threshold                       release attack knee ratio key LP  key HP
        { 1,  24,                            0.9, -0.3, dips,  { -25.1, -25.1, -25.1, -18.7 }, 60,     20,    3,   1.2,  120,    10   },
        { 1,  91.6,                          1.2, 0.3,  lifts, -30,                            60,     40,    6,   1.03, 220,    40   },
        { 1,  { 169.2, 169.2, 180.72, 170 }, 0.7, 0.1,  dips,  -26,                            60,     30,    6,   1.03, 420,    80   },
        { 1,  2600,                          0.6, 0.1,  lifts, -30,                            60,     8,     6,   1.02, 5200,   1200 },
        { 1,  15000,                         0.7, 0.4,  dips,  -27,                            12,     1.2,   6,   1.1,  20000,  7000 },
    } },
    .wow = { 11, 11, 9, 6 },
    .flutter = 3,
    .parallelSaturationMode = 3,
    .harmonics = 0.35,
    .headBumpFrequency = 48,
    .headBumpAmount = 39,
    .limiterThreshold = { 0, -1.4, -3, -6.2 },
    .saturatorDrive = { 6.5, 6.5, 6.5, 3 },
    .width = 2.84,
    .widthPosition = 0,
    .widthMode = 0,
};

// Band 2 is switched off at P3 alone, so index 13 holds 1, 1, 0, 1 across the four tables. Its
// other slots are still filled at P3, with 43.84 Hz as the frequency.
constexpr Machine formula456At15 {
    .levelThresholds = { -14.9, -18.9, -22.6, -50 },
    .bands = { {
    //    on              Hz                                  Q    dB    mode   threshold                       release attack knee ratio key LP  key HP
        { 1,              24,                                 0.9, 0,    dips,  { -27.2, -27.2, -25.1, -21.1 }, 60,     20,    3,   1.3,  120,    10   },
        { { 1, 1, 0, 1 }, { 62.89, 62.89, 43.84, 62.89 },     1.2, 0.3,  lifts, -30,                            60,     40,    6,   1.06, 160,    25   },
        { 1,              { 173.79, 173.79, 173.79, 143.67 }, 0.7, 0.3,  dips,  -30,                            60,     30,    6,   1.1,  420,    70   },
        { 1,              1800,                               0.6, 0,    lifts, -30,                            60,     8,     6,   1.04, 3800,   800  },
        { 1,              11000,                              0.6, -0.3, dips,  -32,                            12,     1.2,   6,   1.13, 20000,  4500 },
    } },
    .wow = { 10, 10, 9, 10 },
    .flutter = { 1, 1, 3, 1 },
    .parallelSaturationMode = 3,
    .harmonics = 1.14,
    .headBumpFrequency = 32,
    .headBumpAmount = { 70, 70, 75, 75 },
    .limiterThreshold = { 0, -2.8, -4.6, -7.1 },
    .saturatorDrive = { 14.7, 14.7, 11.2, 10 },
    .width = { 0.38, 0.38, 1.49, 0.38 },
    .widthPosition = 0,
    .widthMode = 1,
};

// Band 3 is far from its place on the other machines: 778.14 Hz with a Q of 0.4, against 143.67 to
// 180.72 Hz with a Q of 0.7. Its key filters move up with it, to 300 and 2000 Hz.
constexpr Machine formula456At30 {
    .levelThresholds = { -13.9, -17.9, -22.2, -50 },
    .bands = { {
    //    on  Hz                              Q    dB    mode   threshold               release attack knee ratio key LP  key HP
        { 1,  24,                             0.9, -0.3, dips,  { -22, -22, -18, -16 }, 60,     20,    3,   1.3,  120,    10   },
        { 1,  { 79.58, 79.58, 79.58, 85.62 }, 1.2, 0.2,  lifts, -30,                    60,     40,    6,   1.05, 200,    35   },
        { 1,  778.14,                         0.4, -0.3, dips,  -30,                    60,     30,    6,   1.06, 2000,   300  },
        { 1,  3000,                           0.6, -0.2, lifts, -30,                    60,     8,     6,   1.03, 6000,   1400 },
        { 1,  13500,                          0.6, 0,    dips,  -30,                    12,     1.2,   6,   1.14, 20000,  6000 },
    } },
    .wow = 16,
    .flutter = 9,
    .parallelSaturationMode = 4,
    .harmonics = { 12.94, 12.94, 12.94, 3.98 },
    .headBumpFrequency = 47,
    .headBumpAmount = { 89, 89, 89, 60 },
    .limiterThreshold = { 0, -2, -3.6, -4 },
    .saturatorDrive = { 25.5, 25.5, 21.9, 19.3 },
    .width = { 0.19, 0.19, 0.19, 0.2 },
    .widthPosition = 0,
    .widthMode = 1,
};
// clang-format on

constexpr VoicingTable tableAt (const Machine& machine, std::size_t point)
{
    // Starts with every slot at 0. The code below then writes all 81, 65 for the bands and 16 for
    // the rest, so a slot added to VoicingSlot stays 0 until it gets a line here.
    VoicingTable table {};
    // Runs on from band to band without a reset, which puts slot s of band b at b * 13 + s. The
    // second band's frequency lands at index 14, where slotOf (1, BandSlot::frequency) looks for
    // it.
    auto next = table.values.begin();

    // The list must hold thirteen entries in the order of BandSlot. One left out would compile,
    // yet move every later slot of the bands down by one. The last entry is solo, which is 0 at
    // every point; it is spelled as a ByLevel because the elements of such a list must share one
    // type.
    for (const auto& band : machine.bands)
        for (const auto& slot :
             { band.on, band.frequency, band.q, band.gain, band.dynamicMode, band.threshold, band.release, band.attack,
               band.knee, band.ratio, band.keyLowPass, band.keyHighPass, ByLevel { 0.0 } })
            *next++ = slot[point];

    // These stages are on for every machine and level, so a formula has no means of turning one
    // off.
    for (const auto stage :
         { VoicingSlot::tapeMachineOn, VoicingSlot::lowEndOn, VoicingSlot::headBumpOn, VoicingSlot::limiterOn })
        table[stage] = 1.0f;

    // From here the slots are set by name, because the fields of Machine skip the switches and the
    // limiter's release and so do not line up with the enumeration.
    table[VoicingSlot::wow] = machine.wow[point];
    table[VoicingSlot::flutter] = machine.flutter[point];
    table[VoicingSlot::parallelSaturationMode] = machine.parallelSaturationMode[point];
    table[VoicingSlot::harmonics] = machine.harmonics[point];
    table[VoicingSlot::headBumpFrequency] = machine.headBumpFrequency[point];
    table[VoicingSlot::headBumpAmount] = machine.headBumpAmount[point];
    table[VoicingSlot::limiterThreshold] = machine.limiterThreshold[point];
    // Takes no point, as this value changes with neither machine nor level.
    table[VoicingSlot::limiterRelease] = static_cast<float> (limiterReleaseMs);
    table[VoicingSlot::saturatorDrive] = machine.saturatorDrive[point];
    table[VoicingSlot::width] = machine.width[point];
    // Positions and modes are stored as floats like everything else: formula900At15 puts 1 here,
    // the other three machines 0.
    table[VoicingSlot::widthPosition] = machine.widthPosition[point];
    table[VoicingSlot::widthMode] = machine.widthMode[point];
    return table;
}

// Builds the four tables of one machine, each complete in itself, so that a reader needs only the
// table of one point and never a second one to fill gaps.
constexpr VoicingSet setOf (const Machine& machine)
{
    VoicingSet set {};

    for (std::size_t point = 0; point < numLevelPoints; ++point)
    {
        // The same index serves both arrays, which keeps each threshold beside its table.
        set.levelThresholds[point] = machine.levelThresholds[point];
        set.tables[point] = tableAt (machine, point);
    }

    return set;
}
} // namespace

// The initialiser goes by position, and all four sets have one type, so two in each other's place
// would still compile; keep to the order of PerMachine. With constinit the tables exist before any
// code runs, and a change to setOf or tableAt that needs run time is a compile error.
constinit const PerMachine<VoicingSet> tapeVoicingTables { setOf (formula900At15), setOf (formula900At30),
                                                           setOf (formula456At15), setOf (formula456At30) };

// clang-format off
constinit const VoicingTable initialVoicingSlots { {
    1, 24.12f,   0.9f, 0,          0, -23,    20,    61.8f, 0.9f, 1.2f, 120,     10,      0,
    1, 319.64f,  1.8f, 0,          0, -34.3f, 30.6f, 105,   5,    1.5f, 715.89f, 319.7f,  0,
    1, 1090,     3.8f, 0,          1, -33.2f, 60,    30,    0.9f, 2.1f, 1640,    336.72f, 0,
    1, 1560,     2.5f, 0,          0, -28.2f, 61.9f, 4,     4,    2.6f, 3790,    1010,    0,
    1, 11006.2f, 1.8f, 0.1999998f, 0, -40,    5,     1.2f,  6.8f, 1.8f, 20000,   5070,    0,
    0, 0, 0, 0, 0, 0.35f, 0, 10, 0, 0, 0, 3, 0, 0, 0, 0 } };
// clang-format on

} // namespace q570
