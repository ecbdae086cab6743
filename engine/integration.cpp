// SPDX-License-Identifier: MIT
#include "engine/integration.h"

#include <cmath>

#include "engine/agreeing_digits.h"
#include "engine/engine_state.h"
#include "engine/two_doubles.h"
#include "platform/progress_window.h"

namespace numora {
namespace {

constexpr int panel_steps = 1024;
constexpr int panel_limit = 4000;

// A sum that carries the rounding error of each addition along (compensated summation): a
// thousand terms, or a few thousand panels, then lose no more than one rounding.
struct CompensatedSum {
    double sum = 0.0;
    double error = 0.0;

    void add(double term) {
        const TwoDoubles total = exact_sum(sum, term);
        sum = total.hi;
        error += total.lo;
    }
    [[nodiscard]] double value() const { return sum + error; }
};

struct ComplexSum {
    CompensatedSum re;
    CompensatedSum im;

    void add(ComplexValue term) {
        re.add(term.re);
        if (term.im != 0.0) {  // a real integrand's imaginary sums stay an exact 0
            im.add(term.im);
        }
    }
    [[nodiscard]] ComplexValue value() const { return {re.value(), im.value()}; }
};

// Each point of a panel adds to one of five classes; the three composite Simpson sums (steps h,
// 2h and 4h) weight the classes by these powers of two, so they are formed exactly from them.
enum PointClass { panel_ends, odd_points, two_mod_4, four_mod_8, zero_mod_8, point_classes };

constexpr double class_weights[3][point_classes] = {
    {1.0, 4.0, 2.0, 2.0, 2.0},  // step h: 4 on odd i, 2 on the other inner points
    {1.0, 0.0, 4.0, 2.0, 2.0},  // step 2h: 4 where i mod 4 = 2
    {1.0, 0.0, 0.0, 4.0, 2.0},  // step 4h: 4 where i mod 8 = 4
};

int point_class(int i) {
    if (i == 0 || i == panel_steps) {
        return panel_ends;
    }
    if (i % 2 != 0) {
        return odd_points;
    }
    if (i % 4 != 0) {
        return two_mod_4;
    }
    return i % 8 != 0 ? four_mod_8 : zero_mod_8;
}

// The values of one panel summed by class, and the largest |h Re f| + |h Im f| met on the way.
struct PanelSums {
    ComplexSum classes[point_classes];
    double largest = 0.0;

    // The Simpson sum of step h, 2h or 4h (stride 0, 1 or 2). A class the sum does not use is
    // left out rather than weighted by 0, which would make an infinite class a NaN.
    [[nodiscard]] ComplexSum simpson(int stride) const {
        ComplexSum sum;
        for (int k = 0; k < point_classes; ++k) {
            const double weight = class_weights[stride][k];
            if (weight == 0.0) {
                continue;
            }
            sum.re.add(weight * classes[k].re.sum);
            sum.re.error += weight * classes[k].re.error;
            sum.im.add(weight * classes[k].im.sum);
            sum.im.error += weight * classes[k].im.error;
        }
        return sum;
    }
};

// A panel's points and f's values there; the points are independent, so f runs over all of them
// at once.
struct PanelPoints {
    ComplexValue points[panel_steps + 1];
    ComplexValue values[panel_steps + 1];
};

[[nodiscard]] bool sum_panel(const Integrand& f, double start, double width, PanelSums& sums) {
    static PanelPoints panel;
    const double h = width / panel_steps;
    for (int i = 0; i <= panel_steps; ++i) {
        panel.points[i] = {start + i * h, 0.0};
    }
    if (!f.evaluate(panel.points, panel_steps + 1, panel.values)) {
        return false;
    }
    sums = PanelSums{};
    for (int i = 0; i <= panel_steps; ++i) {
        const ComplexValue value = panel.values[i];
        sums.largest = std::fmax(sums.largest, std::fabs(h * value.re) + std::fabs(h * value.im));
        sums.classes[point_class(i)].add(value);
    }
    return true;
}

ComplexValue scaled(ComplexValue sum, double factor) {
    return {factor * sum.re, factor * sum.im};
}

// width * sum / intervals (3072 for 1024 steps, 1536 for 512, 768 for 256) before its last
// rounding: the sum's carried error and the rounding of the product and the quotient are kept
// in lo, so that an integrand the Simpson sums integrate exactly comes out correctly rounded.
TwoDoubles estimate_part(const CompensatedSum& sum, double width, double intervals) {
    const double product = width * sum.sum;
    const double product_error = std::fma(width, sum.sum, -product) + width * sum.error;
    const double hi = product / intervals;
    return {hi, (std::fma(-hi, intervals, product) + product_error) / intervals};
}

struct ComplexEstimate {
    TwoDoubles re;
    TwoDoubles im;
};

ComplexEstimate estimate(const ComplexSum& sum, double width, double intervals) {
    return {estimate_part(sum.re, width, intervals), estimate_part(sum.im, width, intervals)};
}

ComplexValue rounded(const ComplexEstimate& e) {
    return {e.re.hi + e.re.lo, e.im.hi + e.im.lo};
}

// Adds fine + (fine - middle) / 15 (Richardson's correction) to one part of the total.
void add_extrapolated(CompensatedSum& total, TwoDoubles fine, TwoDoubles middle) {
    total.add(fine.hi);
    total.add(fine.lo);
    total.add(((fine.hi - middle.hi) + (fine.lo - middle.lo)) / 15.0);
}

// One part of an accepted panel into the total. An integral that leaves the finite numbers, on a
// panel beyond them or in a total that overflows, keeps its infinity apart in `beyond`, where no
// compensation term can turn it into a NaN; the opposite infinity later makes that a NaN.
void add_part(CompensatedSum& total, double& beyond, TwoDoubles fine, TwoDoubles middle) {
    if (std::isinf(fine.hi)) {
        beyond += fine.hi;
        return;
    }
    add_extrapolated(total, fine, middle);
    if (std::isinf(total.sum)) {
        beyond += total.sum;
        total = CompensatedSum{};
    }
}

// One part of a panel is beyond the doubles when its three estimates are the same infinity and
// that is the integral's own: the sum of f is finite and the panel's value, width / 3072 times
// that sum, is not; or f itself is infinite at points of two classes or more, over a stretch of
// the panel. An estimate that overflowed only in the product of the width and the sum, or an
// infinite f at one point alone (an integrable singularity that a narrower panel may step past),
// leaves the panel to be judged, and halved, as any other.
bool part_beyond_doubles(const PanelSums& sums, CompensatedSum ComplexSum::*part, double fine_sum,
                         double width, TwoDoubles coarse, TwoDoubles middle, TwoDoubles fine) {
    if (!std::isinf(fine.hi) || middle.hi != fine.hi || coarse.hi != fine.hi) {
        return false;
    }
    if (std::isfinite(fine_sum)) {
        return std::isinf(width / 3072.0 * fine_sum);
    }
    int infinite_classes = 0;
    for (const ComplexSum& c : sums.classes) {
        infinite_classes += std::isinf((c.*part).sum) ? 1 : 0;
    }
    return infinite_classes >= 2;
}

// Estimates are compared as one real number each: the sum of both parts.
double comparable(ComplexValue estimate) {
    return estimate.re + estimate.im;
}

int digits_between(double u, double v, double scale) {
    return u == v ? 15 : agreeing_digits(std::fabs(u - v), scale);
}

double magnitude(ComplexValue value) {
    return std::fabs(value.re) + std::fabs(value.im);
}

bool is_infinite(const ComplexSum& sum) {
    return std::isinf(sum.re.sum) || std::isinf(sum.im.sum);
}

// Whether a class sum or a Simpson sum overflowed: from values too large to add up, or from
// values that are infinite themselves. (NaN values are no overflow; scaling would not help.)
bool sums_overflowed(const PanelSums& sums) {
    for (const ComplexSum& c : sums.classes) {
        if (is_infinite(c)) {
            return true;
        }
    }
    return is_infinite(sums.simpson(0)) || is_infinite(sums.simpson(1)) ||
           is_infinite(sums.simpson(2));
}

// f as the panels sum it: f itself until its values prove too large for the Simpson sums, and
// from then on f times 2^-64. A power of two moves the numbers without changing a bit of any
// sum, quotient or agreement test, so the integral is only scaled back at the end; sums that
// still overflow then come from values that are infinite themselves.
class PanelIntegrand {
  public:
    explicit PanelIntegrand(const Integrand& f)
        : f_(f), scaled_{run_scaled, this, f.position, run_scaled_batch}, current_(&f) {}
    PanelIntegrand(const PanelIntegrand&) = delete;  // scaled_ points at this object
    PanelIntegrand& operator=(const PanelIntegrand&) = delete;

    // Sums one panel, again in the smaller units when its sums overflowed; `rescale` is then
    // called with the factor, so that what was added up so far follows.
    template <typename Rescale>
    [[nodiscard]] bool sum(double start, double width, PanelSums& sums, Rescale rescale) {
        if (!sum_panel(*current_, start, width, sums)) {
            return false;
        }
        if (current_ == &scaled_ || !sums_overflowed(sums)) {
            return true;
        }
        current_ = &scaled_;
        rescale(1.0 / unit);
        return sum_panel(*current_, start, width, sums);
    }

    // What the integral summed in these units is multiplied by.
    [[nodiscard]] double unit_of_sums() const { return current_ == &scaled_ ? unit : 1.0; }

  private:
    static constexpr double unit = 0x1p64;

    // The panels run f at many points at once; one point is a batch of one.
    static bool run_scaled(void* context, ComplexValue point, ComplexValue& value) {
        return run_scaled_batch(context, &point, 1, &value);
    }

    static bool run_scaled_batch(void* context, const ComplexValue* points, int count,
                                 ComplexValue* values) {
        if (!static_cast<const PanelIntegrand*>(context)->f_.evaluate(points, count, values)) {
            return false;
        }
        for (int k = 0; k < count; ++k) {
            values[k] = {values[k].re / unit, values[k].im / unit};
        }
        return true;
    }

    const Integrand& f_;
    const Integrand scaled_;
    const Integrand* current_;
};

int percent_done(double x, double a, double b) {
    return static_cast<int>((x - a) / (b - a) * 100.0);
}

// Where the integration stands between panels.
struct IntegrationState {
    double x = 0.0;      // start of the next panel
    double width = 0.0;  // of the next panel, negative when integrating backwards
    double scale = 0.0;  // of the agreement test
    ComplexSum total;
    ComplexValue beyond;  // the parts of the integral that overflowed: 0, an infinity or NaN
    bool last = false;
};

void scale_state(IntegrationState& state, double factor) {
    CompensatedSum* parts[] = {&state.total.re, &state.total.im};
    for (CompensatedSum* part : parts) {
        part->sum *= factor;
        part->error *= factor;
    }
    state.scale *= factor;
}

void add_panel(const ComplexEstimate& fine, const ComplexEstimate& middle,
               IntegrationState& state) {
    add_part(state.total.re, state.beyond.re, fine.re, middle.re);
    add_part(state.total.im, state.beyond.im, fine.im, middle.im);
    state.scale = magnitude(state.total.value());
}

// Whether a double lies strictly inside the panel from x of this width; a panel wider than the
// doubles (a and b a whole double range apart) can always be halved.
bool can_be_halved(double x, double width) {
    const double middle = x + 0.5 * width;
    return !std::isfinite(x + width) || (middle != x && middle != x + width);
}

// The three estimates of the panel just summed, tested against each other.
// Returns whether the panel was accepted; a rejected one is halved.
[[nodiscard]] bool judge_panel(const PanelSums& sums, IntegrationState& state) {
    const double width = state.width;
    const ComplexSum fine_sum = sums.simpson(0);
    const ComplexEstimate fine_estimate = estimate(fine_sum, width, 3072.0);
    const ComplexEstimate middle_estimate = estimate(sums.simpson(1), width, 1536.0);
    const ComplexEstimate coarse_estimate = estimate(sums.simpson(2), width, 768.0);
    const ComplexValue fine = rounded(fine_estimate);
    const ComplexValue middle = rounded(middle_estimate);
    const ComplexValue coarse = rounded(coarse_estimate);
    if (sums.largest > state.scale) {
        state.scale = sums.largest;
    }
    if (part_beyond_doubles(sums, &ComplexSum::re, fine_sum.re.sum, width, coarse_estimate.re,
                            middle_estimate.re, fine_estimate.re) ||
        part_beyond_doubles(sums, &ComplexSum::im, fine_sum.im.sum, width, coarse_estimate.im,
                            middle_estimate.im, fine_estimate.im)) {
        // Nothing narrower would tell more; the next panel is wider, as after an exact one.
        state.x += width;
        state.width *= 1.1;
        add_panel(fine_estimate, middle_estimate, state);
        return true;
    }
    const int coarse_digits = digits_between(comparable(coarse), comparable(middle), state.scale);
    const int fine_digits = digits_between(comparable(middle), comparable(fine), state.scale);
    if (coarse_digits < 13 && can_be_halved(state.x, width)) {
        state.width /= 2.0;
        state.last = false;
        return false;
    }
    // A panel with no double inside it cannot be narrowed: halved, it would be empty (its
    // rounded end is its start), and an empty panel, accepted, leaves the integration where it
    // is for ever. Near a total of 0 the agreement test asks for such narrow panels; it is then
    // taken as it is, as the written rules take a panel narrower than the doubles there.
    state.x += width;
    if (fine_digits > 14) {
        state.width *= 1.1;
    }
    add_panel(fine_estimate, middle_estimate, state);
    return true;
}

}  // namespace

bool integrate(const Integrand& f, double a, double b, TrigMode mode, ComplexValue& result) {
    if (b - a == 0.0) {
        raise_error(error_integ_equal_limits, f.position);
        return false;
    }
    if (mode == TrigMode::degrees) {
        raise_error(error_integ_needs_radians, f.position);
        return false;
    }
    PanelIntegrand integrand(f);
    PanelSums sums;
    if (!integrand.sum(a, b - a, sums, [](double) {})) {
        return false;
    }
    IntegrationState state;
    state.scale = 0.1 * magnitude(scaled(sums.simpson(0).value(), (b - a) / 3072.0));
    state.width = (b - a) * 0.5 * 1.0031234567;
    state.x = a;
    const double direction = (b - a) / std::fabs(b - a);

    ProgressWindow progress(integration_progress_caption, centre_on_main_window);
    progress.set_position(0);
    for (int count = 1;; ++count) {
        // The panel is as wide as its rounded end lies from its start: far from 0 the doubles
        // are coarse, and summing with the width asked for would let panels overlap or leave
        // gaps between them.
        state.width = (state.x + state.width) - state.x;
        if (state.width == 0.0 && state.x != b) {
            // Narrower than the doubles at x: the panel would be empty and leave x where it is.
            state.width = std::nextafter(state.x, b) - state.x;
        }
        if (!integrand.sum(state.x, state.width, sums,
                           [&state](double factor) { scale_state(state, factor); })) {
            return false;
        }
        if (judge_panel(sums, state)) {
            progress.set_position(percent_done(state.x, a, b));
            if (progress.cancel_requested()) {
                progress.close();
                raise_error(error_integ_cancelled, f.position);
                return false;
            }
            if (state.last) {
                break;
            }
            // Reaching b counts too: a panel narrower than half an ulp of b ends on it.
            if (direction > 0.0 ? state.x + state.width >= b : state.x + state.width <= b) {
                state.width = b - state.x;
                state.last = true;
            }
        }
        if (count > panel_limit) {
            progress.set_position(100);
            progress.close();
            raise_error(error_integ_no_convergence, f.position);
            return false;
        }
    }
    progress.close();
    result = state.total.value();
    if (state.beyond.re != 0.0 || state.beyond.im != 0.0) {
        result = {result.re + state.beyond.re, result.im + state.beyond.im};
    }
    if (integrand.unit_of_sums() != 1.0) {
        result = scaled(result, integrand.unit_of_sums());  // infinite beyond the doubles
    }
    if (std::isnan(result.re) || std::isnan(result.im)) {
        // Both infinities met: a sum the doubles cannot give.
        raise_error(error_integ_no_convergence, f.position);
        return false;
    }
    return true;
}

}  // namespace numora
