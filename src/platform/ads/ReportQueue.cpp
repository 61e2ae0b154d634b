/*
 * Holds delayed reports until they are cancelled by the id Add returned or moved out by TakeDue,
 * which leaves running them to its caller.
 */
#include "platform/ads/ReportQueue.h"

#include <algorithm>
#include <iterator>

namespace engine::ads {

namespace {
// A report due "now" in floating-point time still counts as due.
constexpr double kTimeSlack = 1e-9;
}  // namespace

uint64_t ReportQueue::Add(AdNetwork network, double due, uint64_t askedFrame, std::function<void()> body) {
  const uint64_t id = nextId_++;
  reports_.push_back(Report{id, due, askedFrame, network, std::move(body)});
  return id;
}

bool ReportQueue::Cancel(uint64_t id) {
  return std::erase_if(reports_, [id](const Report& report) { return report.id == id; }) > 0;
}

std::vector<ReportQueue::Report> ReportQueue::TakeDue(double now, uint64_t frame, std::optional<AdNetwork> only) {
  auto isDue = [&](const Report& r) {
    // A report asked for in frame 10 stays back through that frame, however late `now` is, and can
    // leave from frame 11 on.
    return r.askedFrame < frame && r.due <= now + kTimeSlack && (!only || r.network == *only);
  };
  // The waiting reports keep their order at the front, so the due tail can be moved out and erased
  // in one go.
  auto waiting = std::stable_partition(reports_.begin(), reports_.end(), [&](const Report& r) { return !isDue(r); });
  std::vector<Report> due(std::make_move_iterator(waiting), std::make_move_iterator(reports_.end()));
  reports_.erase(waiting, reports_.end());
  // Ids grow with each Add, so they settle equal due times by order of asking.
  std::stable_sort(due.begin(), due.end(),
                   [](const Report& a, const Report& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
  return due;
}

}  // namespace engine::ads
