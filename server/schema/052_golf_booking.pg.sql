-- Green fee of a charge kind, rate kind, business-day kind and part of the
-- day (18 holes); SQLite gets the same body from C++
-- (server/procedures/GolfBooking.cpp). Keep both in step.
CREATE OR REPLACE FUNCTION fn_cai020_01(upjang text, charge_gubun text, rate_gubun text, busi_code text,
                                        hole_code text, bu_code text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(MAX(p.unit_amt), 0)
      FROM jb010ms p
     WHERE p.upjang_code = '2001' AND p.menu_code = '2001210001'
       AND p.menu_item1 = $2 AND p.menu_item2 = $3 AND p.menu_item3 = $4
       AND p.menu_item4 = COALESCE($5, 'A2') AND p.menu_item5 = $6
       AND COALESCE(p.use_yn, 'Y') = 'Y'
$$;
