// Widget bindings, under the member names scene content and scenarios use.
#include "platform/ui/BindUi.h"

#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// The name lists are written out by hand, so an enumerator added to one of these types has to be
// added here as well before it has a registered name. Nested enums get flat names: Image::Type is
// registered as "ImageType" and Image::FillMethod as "FillMethod".
void BindEnums(Registry& registry) {
  registry.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                           {"UpperCenter", TextAnchor::UpperCenter},
                                           {"UpperRight", TextAnchor::UpperRight},
                                           {"MiddleLeft", TextAnchor::MiddleLeft},
                                           {"MiddleCenter", TextAnchor::MiddleCenter},
                                           {"MiddleRight", TextAnchor::MiddleRight},
                                           {"LowerLeft", TextAnchor::LowerLeft},
                                           {"LowerCenter", TextAnchor::LowerCenter},
                                           {"LowerRight", TextAnchor::LowerRight}});
  registry.Enum<Image::Type>("ImageType", {{"Simple", Image::Type::Simple},
                                           {"Sliced", Image::Type::Sliced},
                                           {"Tiled", Image::Type::Tiled},
                                           {"Filled", Image::Type::Filled}});
  registry.Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                  {"Vertical", Image::FillMethod::Vertical},
                                                  {"Radial90", Image::FillMethod::Radial90},
                                                  {"Radial180", Image::FillMethod::Radial180},
                                                  {"Radial360", Image::FillMethod::Radial360}});
}

// Field takes a pointer to a public data member, so no method of the widget runs on access.
// Members with a rule to keep are bound with Property instead, which goes through a getter and
// setter.
void BindRectTransform(ClassBinder<RectTransform>& b) {
  b.Field("anchoredPosition", &RectTransform::anchoredPosition);
  b.Field("sizeDelta", &RectTransform::sizeDelta);
  b.Field("anchorMin", &RectTransform::anchorMin);
  b.Field("anchorMax", &RectTransform::anchorMax);
  b.Field("pivot", &RectTransform::pivot);
}

// The reference size is a compile-time constant, which leaves sortingOrder as the one data member
// Canvas declares.
void BindCanvas(ClassBinder<Canvas>& b) { b.Field("sortingOrder", &Canvas::sortingOrder); }

void BindText(ClassBinder<Text>& b) {
  b.Field("text", &Text::text);
  b.Field("fontSize", &Text::fontSize);
  b.Field("color", &Text::color);
  b.Field("alignment", &Text::alignment);
}

// fillAmount_ is private and has to stay within 0..1, so it is reached through SetFillAmount:
// writing 1.5 stores 1, and a NaN keeps the old value. The theme's shape members, such as
// cornerRadius and ringWidth, are not bound here.
void BindImage(ClassBinder<Image>& b) {
  b.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  // A second name for the same value, with the same clamping.
  b.Property("fill", &Image::fillAmount, &Image::SetFillAmount);
  b.Field("color", &Image::color);
  b.Field("sprite", &Image::sprite);
  b.Field("type", &Image::type);
  b.Field("fillMethod", &Image::fillMethod);
}

// shape and outline are left unbound, and IconShape has no entry in BindEnums.
void BindIcon(ClassBinder<Icon>& b) { b.Field("color", &Icon::color); }

// Values and limits go through Slider's own setters rather than straight into its members.
void BindSlider(ClassBinder<Slider>& b) {
  b.Property("value", &Slider::value, &Slider::SetValue);
  b.Property("minValue", &Slider::minValue, &Slider::SetMinValue);
  b.Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue);
  b.Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers);
  // Bound with a getter alone, so this name offers no way to set it.
  b.Property("normalizedValue", &Slider::normalizedValue);
  b.Op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

// As an operation, Click can be named by a ClickEvent binding, so one button's press can trigger
// another's. It still passes the NotClickableReason check. Release is not bound.
void BindButton(ClassBinder<Button>& b) {
  b.Field("interactable", &Button::interactable);
  b.Op("Click", &Button::Click);
}

// A texture is no registry value: it reads as none, or as its name.
Value TextureOf(RawImage& image) { return image.texture ? Value(image.texture->name()) : Value(); }

// TextureOf is a free function, which lets the property compute a value from the component; having
// no setter, it gives content no way to assign a texture.
void BindRawImage(ClassBinder<RawImage>& b) {
  b.Property("texture", &TextureOf);
  b.Field("color", &RawImage::color);
}

}  // namespace

// Each line pairs a registered class name with the function that lists its members, so a new
// widget needs both a binder above and a line here.
void BindUiTypes() {
  auto& registry = Registry::Instance();
  BindEnums(registry);
  registry.Class<RectTransform>("RectTransform", BindRectTransform);
  registry.Class<Canvas>("Canvas", BindCanvas);
  registry.Class<Text>("Text", BindText);
  registry.Class<Image>("Image", BindImage);
  registry.Class<Slider>("Slider", BindSlider);
  registry.Class<Button>("Button", BindButton);
  registry.Class<RawImage>("RawImage", BindRawImage);
  registry.Class<Icon>("Icon", BindIcon);
}

}  // namespace engine
