namespace Ruvek {}
