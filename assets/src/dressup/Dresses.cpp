// Ten dresses: mermaid evening gown, cocktail dress, ball gown, sundress, tutu party dress,
// boho maxi, sailor dress, velvet skater dress, bridal gown and flapper dress. Each function
// draws the dress worn (on the layer canvas) and, unclipped, for its panel icon.
#include "Dressup.hpp"
#include "Garment.hpp"

#include <cmath>
#include <string>

namespace assetgen::dressup {

using namespace paint;

namespace {

constexpr int kDressW = 410, kDressH = 820;

void waistSeam(cairo_t* cr, double y, double halfW, double line, double dip = 0) {
  cairo_move_to(cr, kAxis - halfW, y);
  cairo_curve_to(cr, kAxis - halfW * 0.4, y + dip, kAxis + halfW * 0.4, y + dip, kAxis + halfW, y);
  ink(cr, line * 0.8);
}

void bow(cairo_t* cr, double x, double y, double s, Rgb color, double line) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * s * 0.6, y - s * 0.9, x + side * s * 1.3, y - s * 0.7, x + side * s * 1.2, y);
    cairo_curve_to(cr, x + side * s * 1.3, y + s * 0.7, x + side * s * 0.6, y + s * 0.9, x, y);
    cairo_close_path(cr);
    shape(cr, color, line);
    // Tails.
    cairo_move_to(cr, x + side * s * 0.15, y + s * 0.2);
    cairo_line_to(cr, x + side * s * 0.7, y + s * 1.6);
    cairo_line_to(cr, x + side * s * 0.35, y + s * 1.45);
    cairo_line_to(cr, x + side * s * 0.05, y + s * 1.7);
    cairo_close_path(cr);
    shape(cr, darker(color, 0.1), line);
  }
  ellipse(cr, x, y, s * 0.32, s * 0.38);
  shape(cr, lighter(color, 0.2), line);
}

// 1. Mermaid evening gown: one shoulder, fitted to the knees, a fishtail flare, sequins.
void dressMermaid(cairo_t* cr, const Pen& pen) {
  const Rgb c = mix(style::kRose, Rgb{0.85, 0.25, 0.45}, 0.35);
  DressForm f;
  f.sideY = 236;
  f.top = [](double u) { return 236 - 10 * (1 - u) / 2; };
  f.hemY = 896;
  auto hips = flare(kWaistY, 640, 44, 1.0);
  f.skirt = [hips](double y) {
    if (y <= 415) return hips(y);
    if (y <= 650) return 55 + (43 - 55) * (y - 415) / (650 - 415);
    return 43 + (112 - 43) * std::pow((y - 650) / (896 - 650), 1.7);
  };
  f.hem = [](double u) { return 4 * std::sin(u * kPi * 3) - 2 * u * u; };
  drawForm(cr, f, c, pen, [&] {
    // Satin sheen down the fitted part and the flare's folds.
    cairo_move_to(cr, kAxis - 20, 250);
    cairo_curve_to(cr, kAxis - 30, 400, kAxis - 10, 600, kAxis - 30, 880);
    strokeColor(cr, lighter(c, 0.45), 6, 0.35);
    folds(cr, f, 5, darker(c, 0.35), 680);
    sparkles(cr, kAxis - 60, 230, kAxis + 60, 600, 28, style::kLemon, 3.2, 11);
    sparkles(cr, kAxis - 110, 600, kAxis + 110, 890, 26, style::kWhite, 3.0, 12);
  });
  // The single shoulder: a wide draped band over the picture's left shoulder, with a rosette.
  cairo_move_to(cr, kAxis - 52, 232);
  cairo_curve_to(cr, kAxis - 58, 216, kAxis - 52, 204, kAxis - 40, 202);
  cairo_curve_to(cr, kAxis - 30, 204, kAxis - 24, 214, kAxis - 18, 230);
  cairo_close_path(cr);
  shape(cr, c, pen.line);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    ellipse(cr, kAxis - 30 + 5 * std::cos(a), 226 + 5 * std::sin(a), 5, 3.6, a);
    shape(cr, lighter(c, 0.25), pen.line * 0.6);
  }
  draw::circlePath(cr, kAxis - 30, 226, 3);
  shape(cr, style::kLemon, pen.line * 0.6);
}

// 2. Cocktail dress: strapless sweetheart, short flared skirt, big satin bow at the waist.
void dressCocktail(cairo_t* cr, const Pen& pen) {
  const Rgb c = mix(style::kLilac, Rgb{0.55, 0.40, 0.85}, 0.35);
  DressForm f;
  f.sideY = 234;
  f.top = [](double u) { return 234 - 8 * std::sin(kPi * std::abs(u)) + 2 * (1 - std::abs(u)); };
  f.hemY = 524;
  f.skirt = flare(kWaistY, 524, 92, 1.4);
  f.hem = [](double u) { return -5 * u * u + 3 * std::sin(u * kPi * 4); };
  drawForm(cr, f, c, pen, [&] {
    folds(cr, f, 6, darker(c, 0.3));
    cairo_move_to(cr, kAxis - 10, 240);
    cairo_curve_to(cr, kAxis - 18, 270, kAxis - 16, 300, kAxis - 12, 325);
    strokeColor(cr, lighter(c, 0.5), 4, 0.4);
    // Waist band.
    cairo_rectangle(cr, kAxis - 60, kWaistY - 7, 120, 14);
    flatFill(cr, style::kRose);
    cairo_new_path(cr);
  });
  waistSeam(cr, kWaistY - 7, torsoHalfWidth(kWaistY - 7) + 2.5, pen.line);
  waistSeam(cr, kWaistY + 7, torsoHalfWidth(kWaistY + 7) + 2.5, pen.line);
  bow(cr, kAxis + 22, kWaistY, 13, style::kRose, pen.line * 0.8);
}

// 3. Ball gown: off the shoulder with puff sleeves, pointed bodice, a bell skirt with a
// scalloped overskirt and golden trim.
void dressBallGown(cairo_t* cr, const Pen& pen) {
  const Rgb c = style::kSky, over = lighter(style::kSky, 0.45), gold = mix(style::kLemon, Rgb{0.95, 0.72, 0.30}, 0.5);
  DressForm f;
  f.sideY = 226;
  f.top = [](double u) { return 226 + 5 * (1 - u * u); };
  f.waistY = 336;
  f.hemY = 846;
  auto bell = flare(336, 846, 152, 2.8);
  f.skirt = bell;
  f.hem = [](double u) { return 3 * (1 - u * u); };
  drawForm(cr, f, c, pen, [&] {
    folds(cr, f, 7, darker(c, 0.3), 420);
    // Overskirt: drapes gathered at three points, scalloped edge.
    const double y0 = 336;
    cairo_move_to(cr, kAxis - bell(y0) - 4, y0);
    for (int i = 0; i <= 48; ++i) {
      const double u = -1 + i / 24.0;
      const double y = 640 + 40 * std::abs(std::sin(u * kPi * 1.5)) + 10 * (1 - u * u);
      cairo_line_to(cr, kAxis + u * bell(y) * 1.02, y);
    }
    cairo_line_to(cr, kAxis + bell(y0) + 4, y0);
    cairo_close_path(cr);
    litFill(cr, over, 0.2);
    ink(cr, pen.line * 0.8);
    // Gold trim along the bodice's point and the overskirt.
    cairo_move_to(cr, kAxis - 36, 330);
    cairo_line_to(cr, kAxis, 356);
    cairo_line_to(cr, kAxis + 36, 330);
    strokeColor(cr, gold, 3.5);
    for (int i = 0; i < 3; ++i) {
      const double u = -0.66 + i * 0.66;
      const double y = 640 + 40 * std::abs(std::sin(u * kPi * 1.5)) + 10 * (1 - u * u);
      draw::starPath(cr, kAxis + u * bell(y), y - 4, 7, 3, 5);
      shape(cr, gold, pen.line * 0.6);
    }
    sparkles(cr, kAxis - 140, 420, kAxis + 140, 840, 30, style::kWhite, 3.0, 33);
  });
  // Pointed bodice seam over the skirt.
  cairo_move_to(cr, kAxis - 36, 330);
  cairo_line_to(cr, kAxis, 356);
  cairo_line_to(cr, kAxis + 36, 330);
  ink(cr, pen.line * 0.8);
  // Puff sleeves on the upper arms.
  for (int side : {-1, 1}) {
    const double x = kAxis + side * 60;
    smooth(cr, {{x - side * 14, 224}, {x - side * 2, 210}, {x + side * 14, 216}, {x + side * 17, 238},
                {x + side * 8, 258}, {x - side * 8, 254}},
           true);
    shape(cr, over, pen.line);
    cairo_move_to(cr, x - side * 2, 214);
    cairo_curve_to(cr, x + side * 4, 228, x + side * 3, 240, x, 254);
    strokeColor(cr, darker(over, 0.3), 1.5, 0.7);
  }
  cairo_move_to(cr, kAxis - 46, 229);
  cairo_curve_to(cr, kAxis - 20, 234, kAxis + 20, 234, kAxis + 46, 229);
  strokeColor(cr, gold, 3);
}

// 4. Sundress: thin straps, square neck, knee length, polka dots and an eyelet hem.
void dressSundress(cairo_t* cr, const Pen& pen) {
  const Rgb c = style::kLemon;
  DressForm f;
  f.sideY = 236;
  f.top = [](double u) { return 234 + 2 * u * u; };
  f.hemY = 602;
  f.skirt = flare(kWaistY, 602, 88, 1.0);
  drawForm(cr, f, c, pen, [&] {
    folds(cr, f, 5, darker(c, 0.25));
    for (int row = 0; row < 24; ++row)
      for (int col = -8; col <= 8; ++col) {
        const double x = kAxis + col * 14 + (row % 2) * 7, y = 240 + row * 15;
        draw::circlePath(cr, x, y, 2.6);
        setColor(cr, style::kWhite, 0.95);
        cairo_fill(cr);
      }
    // Mint ribbon at the waist.
    cairo_rectangle(cr, kAxis - 60, kWaistY - 5, 120, 10);
    flatFill(cr, style::kMint);
    cairo_new_path(cr);
  });
  waistSeam(cr, kWaistY - 5, torsoHalfWidth(kWaistY - 5) + 2.5, pen.line);
  waistSeam(cr, kWaistY + 5, torsoHalfWidth(kWaistY + 5) + 2.5, pen.line);
  // Eyelet trim: white scallops along the hem.
  const double hw = f.skirt(602);
  for (int i = 0; i < 12; ++i) {
    const double x = kAxis - hw + (i + 0.5) * (2 * hw / 12);
    cairo_arc(cr, x, 602, hw / 12, 0, kPi);
    cairo_close_path(cr);
    shape(cr, style::kWhite, pen.line * 0.6);
    draw::circlePath(cr, x, 605, 1.6);
    setColor(cr, darker(c, 0.2));
    cairo_fill(cr);
  }
  for (int side : {-1, 1}) strap(cr, kAxis + side * 30, 236, kAxis + side * 34, c, 4, pen.line);
  for (int side : {-1, 1}) {
    draw::circlePath(cr, kAxis + side * 30, 240, 2.4);
    shape(cr, style::kMint, pen.line * 0.5);
  }
}

// 5. Tutu party dress: sparkling strapless bodice and a short, wide, layered tulle skirt.
void dressTutu(cairo_t* cr, const Pen& pen) {
  const Rgb c = style::kPink, deep = mix(style::kPink, style::kRose, 0.5);
  DressForm f;
  f.sideY = 234;
  f.top = [](double u) { return 233 + 2 * std::cos(u * kPi * 4); };
  f.hemY = 498;
  auto skirt = flare(kWaistY, 498, 124, 2.4);
  f.skirt = skirt;
  f.hem = [](double u) { return 6 * std::abs(std::sin(u * kPi * 7)); };
  drawForm(cr, f, lighter(c, 0.2), pen, [&] {
    // Sequined bodice.
    cairo_rectangle(cr, kAxis - 70, 220, 140, kWaistY - 220 + 6);
    litFill(cr, deep, 0.3);
    cairo_new_path(cr);
    sparkles(cr, kAxis - 50, 232, kAxis + 50, kWaistY, 40, style::kWhite, 2.6, 55);
    // Tulle layers, each a translucent zigzag band.
    for (int layer = 0; layer < 3; ++layer) {
      const double y1 = 430 + layer * 24;
      cairo_move_to(cr, kAxis - skirt(kWaistY + 8) - 2, kWaistY + 8);
      for (int i = 0; i <= 56; ++i) {
        const double u = -1 + i / 28.0;
        cairo_line_to(cr, kAxis + u * skirt(y1), y1 + 7 * std::abs(std::sin(u * kPi * 7 + layer)));
      }
      cairo_line_to(cr, kAxis + skirt(kWaistY + 8) + 2, kWaistY + 8);
      cairo_close_path(cr);
      setColor(cr, lighter(deep, 0.25 + layer * 0.2), 0.55);
      cairo_fill_preserve(cr);
      strokeColor(cr, darker(c, 0.2), 1.2, 0.6);
    }
    sparkles(cr, kAxis - 110, 350, kAxis + 110, 495, 20, style::kWhite, 2.5, 56);
  });
  waistSeam(cr, kWaistY + 6, torsoHalfWidth(kWaistY + 6) + 2.5, pen.line);
  draw::heartPath(cr, kAxis, kWaistY + 4, 16);
  shape(cr, style::kRose, pen.line * 0.7);
}

// 6. Boho maxi dress: halter neck, three ruffled tiers with a tiny floral print.
void dressBoho(cairo_t* cr, const Pen& pen) {
  const Rgb c = style::kMint;
  DressForm f;
  f.sideY = 238;
  f.top = [](double u) {
    const double a = std::abs(u);
    return a > 0.7 ? 238.0 : a > 0.3 ? 238 - 12 * (0.7 - a) / 0.4 : 226 + 14 * (1 - a / 0.3);
  };
  f.hemY = 882;
  auto skirt = flare(kWaistY, 882, 104, 0.9);
  f.skirt = skirt;
  f.hem = [](double u) { return 4 * std::abs(std::sin(u * kPi * 9)); };
  drawForm(cr, f, c, pen, [&] {
    Dice d{66};
    for (int i = 0; i < 90; ++i) {
      const double x = kAxis - 110 + d.next() * 220, y = 240 + d.next() * 640;
      for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * kPi / 5;
        draw::circlePath(cr, x + 2.4 * std::cos(a), y + 2.4 * std::sin(a), 1.7);
      }
      setColor(cr, style::kPeach);
      cairo_fill(cr);
      draw::circlePath(cr, x, y, 1.2);
      setColor(cr, style::kLemon);
      cairo_fill(cr);
    }
    // Tier seams with gathers.
    for (double y : {520.0, 700.0}) {
      const double w = skirt(y);
      cairo_move_to(cr, kAxis - w - 4, y);
      for (int i = 0; i <= 40; ++i) {
        const double u = -1 + i / 20.0;
        cairo_line_to(cr, kAxis + u * (w + 4), y + 4 * std::abs(std::sin(u * kPi * 8)));
      }
      ink(cr, pen.line * 0.8);
      for (int i = 0; i < 14; ++i) {
        const double u = -0.9 + i * 1.8 / 13;
        cairo_move_to(cr, kAxis + u * w, y + 6);
        cairo_line_to(cr, kAxis + u * w * 1.04, y + 30);
        strokeColor(cr, darker(c, 0.3), 1.4, 0.5);
      }
    }
  });
  waistSeam(cr, kWaistY, torsoHalfWidth(kWaistY) + 2.5, pen.line);
  // Halter straps meeting behind the neck.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kAxis + side * 18, 229);
    cairo_curve_to(cr, kAxis + side * 16, 215, kAxis + side * 12, 204, kAxis + side * 10, 196);
    rimmedStroke(cr, c, 7, pen.line / 2);
  }
  // A wooden bead at the keyhole.
  draw::circlePath(cr, kAxis, 236, 3.2);
  shape(cr, Rgb{0.80, 0.60, 0.42}, pen.line * 0.6);
}

// 7. Sailor dress: white bodice with a striped sailor collar and bow, pleated skirt.
void dressSailor(cairo_t* cr, const Pen& pen) {
  const Rgb top = style::kCream, navy = mix(style::kSky, Rgb{0.22, 0.30, 0.62}, 0.6);
  DressForm f;
  f.sideY = 214;
  f.top = [](double u) {
    const double a = std::abs(u);
    return a > 0.3 ? 212 - 10 * (1 - a) / 0.7 : 202 + 12 * (1 - (u / 0.3) * (u / 0.3));
  };
  f.waistY = 340;
  f.hemY = 560;
  auto skirt = flare(340, 560, 86, 1.1);
  f.skirt = skirt;
  f.hem = [](double u) { return 3 * std::abs(std::sin(u * kPi * 6)); };
  drawForm(cr, f, top, pen, [&] {
    cairo_rectangle(cr, kAxis - 150, 340, 300, 260);
    litFill(cr, navy, 0.25);
    cairo_new_path(cr);
    for (int i = -5; i <= 5; ++i) {
      cairo_move_to(cr, kAxis + i * 8, 344);
      cairo_line_to(cr, kAxis + i * 15.5, 562);
      strokeColor(cr, darker(navy, 0.35), 1.8, 0.8);
    }
  });
  waistSeam(cr, 340, torsoHalfWidth(340) + 2.5, pen.line);
  // Cap sleeves.
  for (int side : {-1, 1}) sleeve(cr, side, 205, 250, top, pen.line);
  // Sailor collar: a broad square flap with a V in front, two stripes.
  for (int side : {-1, 1}) {
    const double o = side;
    cairo_move_to(cr, kAxis + o * 14, 204);
    cairo_line_to(cr, kAxis + o * 46, 212);
    cairo_line_to(cr, kAxis + o * 42, 236);
    cairo_line_to(cr, kAxis, 268);
    cairo_line_to(cr, kAxis + o * 4, 214);
    cairo_close_path(cr);
    shape(cr, navy, pen.line);
    cairo_move_to(cr, kAxis + o * 40, 218);
    cairo_line_to(cr, kAxis + o * 37, 232);
    cairo_line_to(cr, kAxis + o * 6, 258);
    strokeColor(cr, style::kWhite, 2);
  }
  bow(cr, kAxis, 266, 11, style::kRose, pen.line * 0.7);
}

// 8. Velvet skater dress: long sleeves, white round collar and cuffs, a twirly short skirt.
void dressVelvet(cairo_t* cr, const Pen& pen) {
  const Rgb c = mix(style::kRose, Rgb{0.55, 0.12, 0.30}, 0.45);
  DressForm f;
  f.sideY = 214;
  f.top = [](double u) {
    const double a = std::abs(u);
    return a > 0.3 ? 212 - 10 * (1 - a) / 0.7 : 200 + 4 * (1 - (u / 0.3) * (u / 0.3));
  };
  f.hemY = 538;
  f.skirt = flare(kWaistY, 538, 98, 1.7);
  f.hem = [](double u) { return 5 * std::pow(std::sin(u * kPi * 4), 2); };
  drawForm(cr, f, c, pen, [&] {
    folds(cr, f, 7, darker(c, 0.35));
    cairo_move_to(cr, kAxis - 22, 215);
    cairo_curve_to(cr, kAxis - 30, 260, kAxis - 24, 300, kAxis - 20, 325);
    strokeColor(cr, lighter(c, 0.45), 5, 0.35);
  });
  waistSeam(cr, kWaistY, torsoHalfWidth(kWaistY) + 2.5, pen.line);
  for (int side : {-1, 1}) {
    sleeve(cr, side, 205, 436, c, pen.line);
    // White cuff.
    cairo_save(cr);
    armPath(cr, side, 3.5);
    cairo_clip(cr);
    useForearmFrame(cr, side);
    cairo_rectangle(cr, kAxis + 20, 422, 100, 16);
    shape(cr, style::kCream, pen.line * 0.8);
    cairo_restore(cr);
  }
  // Peter Pan collar.
  for (int side : {-1, 1}) {
    const double o = side;
    cairo_move_to(cr, kAxis, 206);
    cairo_curve_to(cr, kAxis + o * 2, 222, kAxis + o * 16, 226, kAxis + o * 26, 218);
    cairo_curve_to(cr, kAxis + o * 32, 212, kAxis + o * 26, 202, kAxis + o * 14, 199);
    cairo_close_path(cr);
    shape(cr, style::kCream, pen.line * 0.9);
  }
  for (int i = 0; i < 3; ++i) {
    draw::circlePath(cr, kAxis, 240 + i * 24, 2.6);
    shape(cr, style::kCream, pen.line * 0.5);
  }
}

// 9. Bridal gown: sweetheart lace bodice, satin sash with a pearl, floor-length scalloped skirt.
void dressBridal(cairo_t* cr, const Pen& pen) {
  const Rgb c = style::kCream, lace = Rgb{0.92, 0.86, 0.80};
  DressForm f;
  f.sideY = 234;
  f.top = [](double u) { return 234 - 8 * std::sin(kPi * std::abs(u)) + 2 * (1 - std::abs(u)); };
  f.hemY = 894;
  auto skirt = flare(kWaistY, 894, 140, 1.3);
  f.skirt = skirt;
  f.hem = [](double u) { return 6 * std::abs(std::sin(u * kPi * 7)); };
  drawForm(cr, f, c, pen, [&] {
    folds(cr, f, 7, lace, 380);
    // Lace flowers: small outlined five-petal blossoms thinning out down the skirt.
    Dice d{99};
    for (int i = 0; i < 70; ++i) {
      const double y = 236 + std::pow(d.next(), 1.8) * 650;
      const double w = y < kWaistY ? 40 : skirt(y);
      const double x = kAxis + (d.next() * 2 - 1) * w;
      for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * kPi / 5 + i;
        ellipse(cr, x + 3 * std::cos(a), y + 3 * std::sin(a), 2.6, 1.6, a);
      }
      strokeColor(cr, darker(lace, 0.2), 0.9, 0.8);
    }
    // Scalloped lace border above the hem.
    for (int i = 0; i < 14; ++i) {
      const double u = -1 + (i + 0.5) / 7.0;
      cairo_arc(cr, kAxis + u * skirt(870), 870, skirt(870) / 7.5, kPi, 2 * kPi);
    }
    strokeColor(cr, darker(lace, 0.2), 1.2);
  });
  // Satin sash with a pearl brooch.
  cairo_save(cr);
  dressPath(cr, f);
  cairo_clip(cr);
  cairo_rectangle(cr, kAxis - 60, kWaistY - 6, 120, 12);
  shape(cr, lighter(style::kPink, 0.3), pen.line * 0.8);
  cairo_restore(cr);
  draw::circlePath(cr, kAxis + 14, kWaistY, 5);
  shape(cr, style::kWhite, pen.line * 0.6);
  gloss(cr, kAxis + 12.5, kWaistY - 1.5, 1.8, 1.2);
}

// 10. Flapper dress: straight drop-waist shift in peach with rows of golden fringe.
void dressFlapper(cairo_t* cr, const Pen& pen) {
  const Rgb c = style::kPeach, gold = mix(style::kLemon, Rgb{0.93, 0.68, 0.30}, 0.6);
  DressForm f;
  f.sideY = 238;
  f.top = [](double u) { return 238 - 10 * std::abs(u) + 6; };
  f.waistY = kWaistY;
  f.hemY = 596;
  auto hips = flare(kWaistY, 596, 60, 1.0);
  f.skirt = [hips](double y) { return y < 415 ? std::max(hips(y), 40 + (y - kWaistY) * 0.2) : 57 + (y - 415) * 0.02; };
  drawForm(cr, f, c, pen, [&] {
    // Fringe rows from the drop waist down.
    for (int row = 0; row < 4; ++row) {
      const double y0 = 420 + row * 44;
      for (double x = kAxis - 70; x <= kAxis + 70; x += 3.2) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + 1.2, y0 + 46);
      }
      strokeColor(cr, row % 2 ? gold : lighter(gold, 0.3), 1.6, 0.95);
      cairo_move_to(cr, kAxis - 70, y0);
      cairo_line_to(cr, kAxis + 70, y0);
      ink(cr, pen.line * 0.6);
    }
    // Beaded chevrons on the bodice.
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, kAxis - 36, 262 + i * 26);
      cairo_line_to(cr, kAxis, 284 + i * 26);
      cairo_line_to(cr, kAxis + 36, 262 + i * 26);
      strokeColor(cr, gold, 2.2);
    }
  });
  // Drop-waist band with a jewelled brooch.
  cairo_save(cr);
  dressPath(cr, f);
  cairo_clip(cr);
  cairo_rectangle(cr, kAxis - 70, 404, 140, 14);
  shape(cr, gold, pen.line * 0.8);
  cairo_restore(cr);
  draw::starPath(cr, kAxis - 28, 411, 9, 4, 8);
  shape(cr, lighter(gold, 0.4), pen.line * 0.6);
  // Hem band.
  for (int side : {-1, 1}) strap(cr, kAxis + side * 26, 240, kAxis + side * 32, gold, 3, pen.line);
}

using DressFn = void (*)(cairo_t*, const Pen&);
const DressFn kDresses[10] = {dressMermaid, dressCocktail, dressBallGown, dressSundress, dressTutu,
                              dressBoho,    dressSailor,   dressVelvet,   dressBridal,   dressFlapper};

}  // namespace

ItemDraw dressItem(int i) {
  const DressFn fn = kDresses[i - 1];
  return [fn](cairo_t* cr, const Pen& pen) { fn(cr, pen); };
}

static_assert(std::size(kDresses) == itemCount("dress"));

void registerDresses(Registry& r) {
  // Dress 1 is only ever seen after it has moved the layer, so it is drawn for that place.
  registerWardrobe(r, "dress", {kDressW, kDressH}, {kDressIconW, kDressIconH}, style::kPink, &dressItem,
                   [](int i) { return i == 1 ? kMovedDressPlace : kDressPlace; });
}

}  // namespace assetgen::dressup
