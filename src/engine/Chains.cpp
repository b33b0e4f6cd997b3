// X-chains, XY-chains and alternating chains: strong and weak links alternating from one candidate to
// another, so that one of the two ends is true and whatever sees both ends goes.
//
// A search starts by supposing a candidate false and follows a strong link (the only other place of its digit
// in a unit, or the only other digit of its cell) to a candidate that must then be true, then a weak link
// (a peer with the same digit, or another digit of the same cell) to one that must then be false, and so on,
// breadth first so that the shortest chain from each start is found. Every link is an implication on the
// current candidates, so every conclusion holds however the chain runs.
#include <algorithm>
#include <memory>

#include "engine/Techniques.h"

namespace sudoku {
namespace {

// Candidates in the chain's nodes, after the supposition; the longest chain tried.
constexpr int kMaxChainNodes = 12;
constexpr int kNodes = kCellCount * 9;

struct Mode {
  Technique technique;
  bool unitLinks;  // strong and weak links between cells on one digit
  bool cellLinks;  // strong links inside a bivalue cell, weak ones between a cell's digits
  bool sameDigitEnds;
};

int NodeOf(int cell, int digit) {
  return cell * 9 + digit - 1;
}
int CellOfNode(int node) {
  return node / 9;
}
int DigitOfNode(int node) {
  return node % 9 + 1;
}

class ChainSearch {
 public:
  ChainSearch(const CandidateBoard& board, Mode mode) : board_(board), mode_(mode) {}

  std::optional<Step> Run() {
    LinkStrongly();
    for (int node = 0; node < kNodes; ++node)
      if (strongCount_[node] != 0) FromStart(node);
    return std::move(best_);
  }

 private:
  // Every candidate's strong links on the current board, found once per search.
  void LinkStrongly() {
    for (int cell = 0; cell < kCellCount; ++cell) {
      const DigitSet candidates = board_.Candidates(cell);
      for (int digit = 1; digit <= 9; ++digit) {
        if (!HasDigit(candidates, digit)) continue;
        const int node = NodeOf(cell, digit);
        if (mode_.unitLinks) {
          for (const int unit : CellUnits(cell)) {
            const unsigned positions = board_.Positions(unit, digit);
            if (BitCount(positions) != 2) continue;
            for (const int other : UnitCells(unit))
              if (other != cell && board_.Has(other, digit)) AddStrong(node, NodeOf(other, digit));
          }
        }
        if (mode_.cellLinks && BitCount(candidates) == 2)
          AddStrong(node,
                    NodeOf(cell, std::countr_zero(static_cast<unsigned>(WithoutDigit(candidates, digit)))));
      }
    }
  }

  void AddStrong(int node, int other) {
    auto& links = strong_[node];
    for (int i = 0; i < strongCount_[node]; ++i)
      if (links[i] == other) return;
    links[strongCount_[node]++] = static_cast<std::int16_t>(other);
  }

  // The state of a node reached false (parity 0) or true (parity 1) is stored at 2 * node + parity.
  void FromStart(int start) {
    ++stamp_;
    queue_.clear();
    Reach(2 * start, kRoot);
    const int limit =
        best_ ? std::min<int>(kMaxChainNodes, static_cast<int>(best_->chain.size())) : kMaxChainNodes;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
      const int state = queue_[head];
      const int node = state / 2;
      if (state % 2 == 1 && node != start && Conclude(start, state)) return;
      if (depth_[state] + 1 > limit) continue;
      if (state % 2 == 1)
        Weak(node, state);
      else
        for (int i = 0; i < strongCount_[node]; ++i)
          Reach(2 * strong_[node][i] + 1, state);
    }
  }

  void Reach(int state, int from) {
    if (seen_[state] == stamp_) return;
    seen_[state] = stamp_;
    parent_[state] = from;
    depth_[state] = static_cast<std::uint8_t>(from == kRoot ? 1 : depth_[from] + 1);
    queue_.push_back(state);
  }

  // From a true node: false ones, of which only those with a strong link can lead on.
  void Weak(int node, int state) {
    const int cell = CellOfNode(node), digit = DigitOfNode(node);
    for (const int peer : Peers(cell)) {
      const int other = NodeOf(peer, digit);
      if (strongCount_[other] != 0 && board_.Has(peer, digit)) Reach(2 * other, state);
    }
    if (!mode_.cellLinks || !mode_.unitLinks) return;
    for (int other = 1; other <= 9; ++other)
      if (other != digit && board_.Has(cell, other) && strongCount_[NodeOf(cell, other)] != 0)
        Reach(2 * NodeOf(cell, other), state);
  }

  // Either the start or the end holds: the candidates that contradict both go. True when a chain was kept.
  bool Conclude(int start, int state) {
    const int end = state / 2;
    const int a = CellOfNode(start), da = DigitOfNode(start);
    const int z = CellOfNode(end), dz = DigitOfNode(end);
    if (mode_.sameDigitEnds && da != dz) return false;
    if (best_ && static_cast<int>(best_->chain.size()) <= depth_[state]) return true;
    Step step(mode_.technique);
    if (da == dz) {
      step.eliminations =
          EliminationsSeeingAll(board_, da, {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(z)});
    } else if (a == z) {
      for (int digit = 1; digit <= 9; ++digit)
        if (digit != da && digit != dz && board_.Has(a, digit))
          step.eliminations.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(digit)});
    } else if (Sees(a, z)) {
      if (board_.Has(a, dz))
        step.eliminations.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(dz)});
      if (board_.Has(z, da))
        step.eliminations.push_back({static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(da)});
    }
    if (step.eliminations.empty()) return false;
    for (int s = state; s != kRoot; s = parent_[s]) {
      const int node = s / 2;
      step.chain.push_back(
          {static_cast<std::uint8_t>(CellOfNode(node)), static_cast<std::uint8_t>(DigitOfNode(node))});
    }
    std::reverse(step.chain.begin(), step.chain.end());
    for (const auto& link : step.chain) {
      if (std::find(step.cells.begin(), step.cells.end(), link.cell) == step.cells.end())
        step.cells.push_back(link.cell);
      step.digits |= DigitBit(link.digit);
    }
    best_ = std::move(step);
    return true;
  }

  static constexpr int kRoot = -1;
  const CandidateBoard& board_;
  Mode mode_;
  std::array<std::array<std::int16_t, 4>, kNodes> strong_{};
  std::array<std::uint8_t, kNodes> strongCount_{};
  std::array<int, 2 * kNodes> seen_{};
  int stamp_ = 0;
  std::array<int, 2 * kNodes> parent_{};
  std::array<std::uint8_t, 2 * kNodes> depth_{};
  std::vector<int> queue_;
  std::optional<Step> best_;
};

std::optional<Step> FindChain(const CandidateBoard& board, Mode mode) {
  auto search = std::make_unique<ChainSearch>(board, mode);
  return search->Run();
}

}  // namespace

std::optional<Step> FindXChain(const CandidateBoard& board) {
  return FindChain(board, {Technique::XChain, true, false, true});
}

std::optional<Step> FindXYChain(const CandidateBoard& board) {
  return FindChain(board, {Technique::XYChain, false, true, true});
}

std::optional<Step> FindAlternatingChain(const CandidateBoard& board) {
  return FindChain(board, {Technique::AlternatingChain, true, true, false});
}

}  // namespace sudoku
