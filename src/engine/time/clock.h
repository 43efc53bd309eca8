// Where time comes from: the machine, or a test that moves it by hand.
#pragma once

namespace quibbel {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Milliseconds from some fixed moment; never runs backwards.
  virtual double milliseconds() const = 0;
  /// Seconds since the epoch, with a fraction.
  virtual double epochSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double milliseconds() const override;
  double epochSeconds() const override;
};

class VirtualClock final : public Clock {
 public:
  /// Noon UTC on 1 June 2026.
  static constexpr double kDefaultStart = 1780315200;

  explicit VirtualClock(double epochStart = kDefaultStart) : epochStart_(epochStart) {}

  void advance(double milliseconds) { elapsed_ += milliseconds; }
  double milliseconds() const override { return elapsed_; }
  double epochSeconds() const override { return epochStart_ + elapsed_ / 1000; }

 private:
  double epochStart_;
  double elapsed_ = 0;
};

}  // namespace quibbel
