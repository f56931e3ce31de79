#pragma once

#include <span>
#include <vector>

namespace q570
{

/** A windowed-sinc low-pass that brings one channel down from a raised rate, computing only the samples it keeps. */
class PolyphaseFir
{
public:
    /** Allocates, and starts from silence. The response is 6 dB down midway between `cutoffHz` and half of `baseRate`,
        and the delay is half of `taps`, rounded up, in samples of the raised rate.
    */
    void design (double baseRate, double cutoffHz, int factor, int taps);

    /** Fills `output`, reading `factor` times as many samples of `input`. */
    void process (std::span<const double> input, std::span<double> output) noexcept;

private:
    double convolve() const noexcept;

    size_t decimation = 1;
    std::vector<double> coefficients;
    std::vector<double> history;
    size_t writePosition = 0;
};

} // namespace q570
