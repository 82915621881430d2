#pragma once

// The sparse LDL^T factorisation of a stiffness matrix that also tells the
// motions it leaves free. Each pivot is weighed against the diagonal entry
// it came from: d_k = K_kk - (what the earlier unknowns take of it), so
// d_k / K_kk is the share of unknown k's own stiffness that is left once
// the earlier ones move freely. A share of 0 means unknown k moves with the
// earlier ones at no energy: that motion can be read off the factor, and
// the unknown is held (its pivot taken as infinite) so that the
// factorisation goes on and counts every free motion in one pass.
//
// Rounding leaves a truly zero share at about the rounding of a number
// times the condition of the rest of the system, and a slender body's
// honest share is about one over its condition: both small, and nearer
// each other the larger the mesh. So a share too small to trust either way
// is settled by the motion itself: read off the factor, its energy is
// integrated from its strains, which rounding leaves at the square of its
// own size for a motion that takes none, and weighed against what each
// unknown alone would take.

#include <Eigen/Sparse>

#include <functional>
#include <vector>

class FreeMotionLdlt {
public:
    // x^T K x of a motion, from its strains; none to settle doubtful shares by share alone.
    using MotionEnergy = std::function<double(const Eigen::VectorXd& motion)>;
    // A share at or below this is 0, beyond doubt; above the second it is a
    // pivot, however flexible the body; between them the motion decides,
    // free where its energy's share is at most the third.
    static constexpr double ZeroShare = 1e-14, DoubtfulShare = 1e-7, FreeEnergyShare = 1e-20;
    // Doubtful shares settled by their motions, the smallest first; the
    // others are pivots.
    static constexpr int MostSettled = 16;

    // `lower`: the lower triangle of a symmetric positive semi-definite matrix.
    explicit FreeMotionLdlt(const Eigen::SparseMatrix<double>& lower, const MotionEnergy& energy = {});

    // How many motions take no energy, and one of them, for k in [0, freeCount()).
    int freeCount() const { return int(free_.size()); }
    Eigen::VectorXd freeMotion(int k) const { return motionAt(free_.at(std::size_t(k))); }
    // The smallest share of any pivot that was kept: how far from free the
    // most flexible motion is, 1 for a diagonal matrix.
    double smallestShare() const { return smallestShare_; }
    // K^-1 b, for a matrix with no free motion.
    Eigen::VectorXd solve(const Eigen::VectorXd& b) const;

private:
    void analyse(const Eigen::SparseMatrix<double>& upper);
    void factorise(const Eigen::SparseMatrix<double>& upper);
    void settleDoubts(const MotionEnergy& energy);
    Eigen::VectorXd motionAt(int k) const;

    // L unit lower triangular by columns, without its diagonal; D its pivots.
    std::vector<int> columnStart_, rows_, parent_;
    std::vector<double> values_, pivots_, diagonal_, shares_;
    std::vector<int> free_;      // in the factor's order
    std::vector<int> doubtful_;  // likewise
    double smallestShare_ = 1;
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> order_;  // factor's position of each unknown
};
