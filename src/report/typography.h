#pragma once
// The report's type: its text styles in the proportional Gothic face, sized in points and measured for the
// device the report is drawn on (a PDF writer or a printer), so that what is laid out is what is painted.
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>
#include <array>
#include <vector>

namespace report {

enum class TextStyle { Title, Heading, Body, Small };

class Typography {
 public:
  // Needs a QGuiApplication (the offscreen platform will do).
  explicit Typography(QPaintDevice& device);

  QPaintDevice& device() const { return device_; }
  const QFont& font(TextStyle style) const { return fonts_[Index(style)]; }
  const QFontMetricsF& metrics(TextStyle style) const { return metrics_[Index(style)]; }
  // A line of the style: its height, and where its baseline lies below the line's top.
  qreal lineHeight(TextStyle style) const;
  qreal baseline(TextStyle style) const;
  qreal width(TextStyle style, const QString& text) const { return metrics(style).horizontalAdvance(text); }
  // Millimetres in device units.
  qreal mm(qreal millimetres) const;

  // The text broken into lines no wider than `width`, between words where it has spaces and between any two
  // characters where it has none (as Japanese text has); every character is kept. An empty text is one empty
  // line.
  std::vector<QString> wrap(const QString& text, TextStyle style, qreal width) const;

 private:
  static constexpr std::size_t kStyles = 4;
  static std::size_t Index(TextStyle style) { return static_cast<std::size_t>(style); }

  QPaintDevice& device_;
  std::array<QFont, kStyles> fonts_;
  std::vector<QFontMetricsF> metrics_;
};

}  // namespace report
