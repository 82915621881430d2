#include "FreeMotionLdlt.h"

#include <Eigen/OrderingMethods>

#include <algorithm>
#include <cmath>
#include <limits>

// The up-looking factorisation: row k of L comes from a sparse triangular
// solve with the rows before it, along the elimination tree, and the pivot
// last. The matrix is first ordered by approximate minimum degree, to keep
// the factor sparse.
FreeMotionLdlt::FreeMotionLdlt(const Eigen::SparseMatrix<double>& lower, const MotionEnergy& energy) {
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> inverse;
    Eigen::AMDOrdering<int>()(lower, inverse);
    order_ = inverse.inverse();
    Eigen::SparseMatrix<double> upper(lower.rows(), lower.cols());
    upper.selfadjointView<Eigen::Upper>() = lower.selfadjointView<Eigen::Lower>().twistedBy(order_);
    upper.makeCompressed();
    analyse(upper);
    factorise(upper);
    settleDoubts(energy);
}

// The elimination tree and how many entries each column of L has.
void FreeMotionLdlt::analyse(const Eigen::SparseMatrix<double>& upper) {
    const int n = int(upper.cols());
    parent_.assign(std::size_t(n), -1);
    std::vector<int> columnLength(std::size_t(n), 0);
    std::vector<int> visited(std::size_t(n), -1);
    for (int k = 0; k < n; ++k) {
        visited[std::size_t(k)] = k;
        for (Eigen::SparseMatrix<double>::InnerIterator it(upper, k); it; ++it) {
            for (int i = int(it.row()); i < k && visited[std::size_t(i)] != k; i = parent_[std::size_t(i)]) {
                if (parent_[std::size_t(i)] == -1) parent_[std::size_t(i)] = k;
                ++columnLength[std::size_t(i)];
                visited[std::size_t(i)] = k;
            }
        }
    }
    columnStart_.assign(std::size_t(n) + 1, 0);
    for (int k = 0; k < n; ++k) columnStart_[std::size_t(k) + 1] = columnStart_[std::size_t(k)] + columnLength[std::size_t(k)];
    rows_.resize(std::size_t(columnStart_.back()));
    values_.resize(std::size_t(columnStart_.back()));
}

void FreeMotionLdlt::factorise(const Eigen::SparseMatrix<double>& upper) {
    const int n = int(upper.cols());
    pivots_.assign(std::size_t(n), 0);
    diagonal_.assign(std::size_t(n), 0);
    shares_.assign(std::size_t(n), 0);
    std::vector<double> y(std::size_t(n), 0);
    std::vector<int> pattern(static_cast<std::size_t>(n)), visited(static_cast<std::size_t>(n), -1), filled(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n; ++k) {
        // Row k's pattern: the earlier rows its column reaches along the tree, in order.
        int top = n;
        visited[std::size_t(k)] = k;
        for (Eigen::SparseMatrix<double>::InnerIterator it(upper, k); it; ++it) {
            int i = int(it.row());
            y[std::size_t(i)] += it.value();
            int length = 0;
            for (; visited[std::size_t(i)] != k; i = parent_[std::size_t(i)]) {
                pattern[std::size_t(length++)] = i;
                visited[std::size_t(i)] = k;
            }
            while (length > 0) pattern[std::size_t(--top)] = pattern[std::size_t(--length)];
        }
        const double diagonal = y[std::size_t(k)];
        double pivot = diagonal;
        y[std::size_t(k)] = 0;
        for (; top < n; ++top) {
            const int i = pattern[std::size_t(top)];
            const double yi = y[std::size_t(i)];
            y[std::size_t(i)] = 0;
            const int start = columnStart_[std::size_t(i)], end = start + filled[std::size_t(i)];
            for (int p = start; p < end; ++p) y[std::size_t(rows_[std::size_t(p)])] -= values_[std::size_t(p)] * yi;
            // A held unknown's pivot is infinite: it couples to nothing after it.
            const double l = yi / pivots_[std::size_t(i)];
            pivot -= l * yi;
            rows_[std::size_t(end)] = k;
            values_[std::size_t(end)] = l;
            ++filled[std::size_t(i)];
        }
        const double share = pivot / diagonal;
        diagonal_[std::size_t(k)] = diagonal;
        shares_[std::size_t(k)] = share;
        if (!(diagonal > 0) || !(share > ZeroShare)) {
            free_.push_back(k);
            pivot = std::numeric_limits<double>::infinity();
        } else if (share <= DoubtfulShare) {
            doubtful_.push_back(k);
        }
        pivots_[std::size_t(k)] = pivot;
    }
}

// A doubtful pivot whose motion takes no energy is a free motion. Its
// pivot stays: the motion couples to nothing, so the pivots after it
// hardly feel the rounding it holds.
void FreeMotionLdlt::settleDoubts(const MotionEnergy& energy) {
    std::sort(doubtful_.begin(), doubtful_.end(), [&](int a, int b) { return shares_[std::size_t(a)] < shares_[std::size_t(b)]; });
    std::vector<bool> free(pivots_.size(), false);
    for (int k = 0; energy && k < int(doubtful_.size()) && k < MostSettled; ++k) {
        const int at = doubtful_[std::size_t(k)];
        const Eigen::VectorXd x = motionAt(at);
        const Eigen::VectorXd inOrder = order_ * x;
        double alone = 0;
        for (Eigen::Index j = 0; j < inOrder.size(); ++j) alone += diagonal_[std::size_t(j)] * inOrder(j) * inOrder(j);
        if (energy(x) <= FreeEnergyShare * alone) free[std::size_t(at)] = true;
    }
    for (int at : doubtful_)
        if (free[std::size_t(at)]) free_.push_back(at);
    for (std::size_t k = 0; k < pivots_.size(); ++k)
        if (std::isfinite(pivots_[k]) && !free[k]) smallestShare_ = std::min(smallestShare_, shares_[k]);
}

// With unknown k held at 1 and those after it at 0, L^T x = e_k gives the
// earlier ones: the first k + 1 rows of L D L^T x are then 0 but for d_k,
// so x^T K x = d_k, and a semi-definite matrix with x^T K x = 0 has K x = 0.
Eigen::VectorXd FreeMotionLdlt::motionAt(int k) const {
    Eigen::VectorXd x = Eigen::VectorXd::Zero(Eigen::Index(pivots_.size()));
    x(k) = 1;
    for (int j = k - 1; j >= 0; --j)
        for (int p = columnStart_[std::size_t(j)]; p < columnStart_[std::size_t(j) + 1]; ++p)
            x(j) -= values_[std::size_t(p)] * x(rows_[std::size_t(p)]);
    return order_.transpose() * x;
}

Eigen::VectorXd FreeMotionLdlt::solve(const Eigen::VectorXd& b) const {
    const int n = int(pivots_.size());
    Eigen::VectorXd x = order_ * b;
    for (int j = 0; j < n; ++j)
        for (int p = columnStart_[std::size_t(j)]; p < columnStart_[std::size_t(j) + 1]; ++p)
            x(rows_[std::size_t(p)]) -= values_[std::size_t(p)] * x(j);
    for (int j = 0; j < n; ++j) x(j) /= pivots_[std::size_t(j)];
    for (int j = n - 1; j >= 0; --j)
        for (int p = columnStart_[std::size_t(j)]; p < columnStart_[std::size_t(j) + 1]; ++p)
            x(j) -= values_[std::size_t(p)] * x(rows_[std::size_t(p)]);
    return order_.transpose() * x;
}
