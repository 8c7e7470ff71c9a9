#pragma once

#include "core/support/error.h"

#include <QMessageBox>

#include <functional>

namespace pelmo {

inline constexpr char kProgramTitle[] = "Pelmo Configurator";

/// The texts are GBK, like those of the core.
void ShowInformation(QWidget* parent, std::string_view text);
void ShowError(QWidget* parent, std::string_view text);

/// Runs the action and shows the Error that it throws. True when there was none.
bool Attempt(QWidget* parent, const std::function<void()>& action);

QMessageBox::StandardButton Ask(QWidget* parent, const QString& question,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::Icon icon = QMessageBox::Question);
/// Offers Yes and No. True for Yes.
bool Confirm(QWidget* parent, const QString& question,
             QMessageBox::Icon icon = QMessageBox::Question);

} // namespace pelmo
