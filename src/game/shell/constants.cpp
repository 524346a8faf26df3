/*
 * Holds two fixed tables of display names: regions, looked up by their code, and countries, read
 * by their position. Both live in static storage inside their functions, so callers may keep the
 * returned reference or span for as long as the program runs.
 */
#include "game/shell/constants.h"

namespace Korvan::Constants {

// The codes are the keys and the readable names the values, so "eu" gives "Europe". There is no
// entry for "bestRegion", which the region panel uses as a key for its own button.
const OrderedMap<std::string, std::string>& PhotonRegionNames() {
  // Built at the first call and shared by later ones. Some codes begin with another code, as "rue"
  // does with "ru" and "usw" with "us", so a lookup must compare the whole code and not a prefix.
  static const OrderedMap<std::string, std::string> names{
      {"asia", "Asia"},        {"au", "Australia"},     {"cae", "Canada, East"}, {"eu", "Europe"},
      {"in", "India"},         {"jp", "Japan"},         {"kr", "South Korea"},   {"ru", "Russia"},
      {"rue", "Russia, East"}, {"sa", "South America"}, {"us", "USA, East"},     {"usw", "USA, West"}};
  return names;
}

// "International" stands at index 0, ahead of the alphabetical list that runs from "Afghanistan"
// at 1 to "Zimbabwe" at 239. A name inserted in its alphabetical place moves those behind it: one
// added after "Albania" at 2 would shift "Algeria" from 3 to 4, and a number kept from before
// would then mean another country. Some names contain commas, so a list joined with commas could
// not be split back into the same names.
std::span<const std::string_view> CountryNames() {
  // clang-format off
  static constexpr std::string_view kNames[] = {
      "International", "Afghanistan", "Albania", "Algeria", "American Samoa", "Andorra", "Angola", "Anguilla",
      "Antarctica", "Antigua and Barbuda", "Argentina", "Armenia", "Aruba", "Australia", "Austria",
      "Azerbaijan", "Bahamas", "Bahrain", "Bangladesh", "Barbados", "Belarus", "Belgium", "Belize", "Benin",
      "Bermuda", "Bhutan", "Bolivia", "Bosnia and Herzegovina", "Botswana", "Bouvet Island", "Brazil",
      "British Indian Ocean Territory", "Brunei Darussalam", "Bulgaria", "Burkina Faso", "Burundi",
      "Cambodia", "Cameroon", "Canada", "Cape Verde", "Cayman Islands", "Central African Republic", "Chad",
      "Chile", "China", "Christmas Island", "Cocos (Keeling) Islands", "Colombia", "Comoros", "Congo",
      "Congo, the Democratic Republic of the", "Cook Islands", "Costa Rica", "Cote D'Ivoire", "Croatia",
      "Cuba", "Cyprus", "Czech Republic", "Denmark", "Djibouti", "Dominica", "Dominican Republic", "Ecuador",
      "Egypt", "El Salvador", "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia",
      "Falkland Islands (Malvinas)", "Faroe Islands", "Fiji", "Finland", "France", "French Guiana",
      "French Polynesia", "French Southern Territories", "Gabon", "Gambia", "Georgia", "Germany", "Ghana",
      "Gibraltar", "Greece", "Greenland", "Grenada", "Guadeloupe", "Guam", "Guatemala", "Guinea",
      "Guinea-Bissau", "Guyana", "Haiti", "Heard Island and Mcdonald Islands",
      "Holy See (Vatican City State)", "Honduras", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia",
      "Iran, Islamic Republic of", "Iraq", "Ireland", "Israel", "Italy", "Jamaica", "Japan", "Jordan",
      "Kazakhstan", "Kenya", "Kiribati", "Korea, Democratic People's Republic of", "Korea, Republic of",
      "Kuwait", "Kyrgyzstan", "Lao People's Democratic Republic", "Latvia", "Lebanon", "Lesotho", "Liberia",
      "Libyan Arab Jamahiriya", "Liechtenstein", "Lithuania", "Luxembourg", "Macao",
      "Macedonia, the Former Yugoslav Republic of", "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali",
      "Malta", "Marshall Islands", "Martinique", "Mauritania", "Mauritius", "Mayotte", "Mexico",
      "Micronesia, Federated States of", "Moldova, Republic of", "Monaco", "Mongolia", "Montserrat",
      "Morocco", "Mozambique", "Myanmar", "Namibia", "Nauru", "Nepal", "Netherlands", "Netherlands Antilles",
      "New Caledonia", "New Zealand", "Nicaragua", "Niger", "Nigeria", "Niue", "Norfolk Island",
      "Northern Mariana Islands", "Norway", "Oman", "Pakistan", "Palau", "Palestinian Territory, Occupied",
      "Panama", "Papua New Guinea", "Paraguay", "Peru", "Philippines", "Pitcairn", "Poland", "Portugal",
      "Puerto Rico", "Qatar", "Reunion", "Romania", "Russian Federation", "Rwanda", "Saint Helena",
      "Saint Kitts and Nevis", "Saint Lucia", "Saint Pierre and Miquelon", "Saint Vincent and the Grenadines",
      "Samoa", "San Marino", "Sao Tome and Principe", "Saudi Arabia", "Senegal", "Serbia and Montenegro",
      "Seychelles", "Sierra Leone", "Singapore", "Slovakia", "Slovenia", "Solomon Islands", "Somalia",
      "South Africa", "South Georgia and the South Sandwich Islands", "Spain", "Sri Lanka", "Sudan",
      "Suriname", "Svalbard and Jan Mayen", "Swaziland", "Sweden", "Switzerland", "Syrian Arab Republic",
      "Taiwan, Province of China", "Tajikistan", "Tanzania, United Republic of", "Thailand", "Timor-Leste",
      "Togo", "Tokelau", "Tonga", "Trinidad and Tobago", "Tunisia", "Turkey", "Turkmenistan",
      "Turks and Caicos Islands", "Tuvalu", "Uganda", "Ukraine", "United Arab Emirates", "United Kingdom",
      "United States", "United States Minor Outlying Islands", "Uruguay", "Uzbekistan", "Vanuatu",
      "Venezuela", "Viet Nam", "Virgin Islands, British", "Virgin Islands, US", "Wallis and Futuna",
      "Western Sahara", "Yemen", "Zambia", "Zimbabwe",
  };
  // clang-format on
  static_assert(std::size(kNames) == 240);
  // The span refers to the array without copying it, which is sound because the array is static.
  // The check above fixes the number of names at compile time, so adding or removing one means
  // changing that number too. Valid indices run from 0 to 239, and the span's operator[] is not
  // required to check them, so a number from outside must be compared with size() first.
  return kNames;
}

}  // namespace Korvan::Constants
