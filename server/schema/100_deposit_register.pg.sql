-- An amount with thousands separators, as the deposit register's summary
-- shows it; SQLite gets the same body from C++ (DepositRegister.cpp).
CREATE OR REPLACE FUNCTION fn_cbi010_01(x numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT trim(to_char(x, 'FM999,999,999,999,999'));
$$;
