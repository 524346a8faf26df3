namespace Korvan {}
