-- A price's net amount, service charge and tax are exact quotients of it
-- (100/121, 10/121, 11/121): stored as given, not rounded to cents.
ALTER TABLE JB010MS ALTER COLUMN NET_AMT TYPE NUMERIC;
ALTER TABLE JB010MS ALTER COLUMN VAT_AMT TYPE NUMERIC;
ALTER TABLE JB010MS ALTER COLUMN TIP_AMT TYPE NUMERIC;
