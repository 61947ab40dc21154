-- Accepting a plan puts it in the calendars: the one who accepts gets an entry at the plan's
-- wall-clock times, and so does the one who proposed it, on the first acceptance. The entry's id
-- comes from the plan's message, so that each calendar holds it once however often and on however
-- many devices the plan is accepted; an entry the user has since deleted is not brought back.

-- The entry of an accepted plan in one user's calendar, public to friends as an added event card
-- is, without a theme.
create function private.save_plan_entry(p_user uuid, p_plan public.messages) returns void
language sql
set search_path = ''
as $$
  insert into public.events (user_id, id, title, start_at, end_at, all_day, memo, visibility)
  values (p_user, md5('plan-entry:' || p_plan.id::text)::uuid::text, p_plan.payload ->> 'title',
          (p_plan.payload ->> 'start')::timestamp, (p_plan.payload ->> 'end')::timestamp, false, '', 'everyone')
  on conflict (user_id, id) do nothing
$$;

create or replace function public.accept_plan(p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  plan public.messages := private.room_message(p_message, true);
  me uuid := private.me();
  accepted jsonb;
begin
  if plan.kind <> 'plan' then
    raise exception 'not a plan';
  end if;
  perform private.require_unblocked(plan.conversation_id);
  accepted := coalesce(plan.payload -> 'accepted', '[]'::jsonb);
  if accepted ? me::text then
    return;
  end if;
  update public.messages set payload = jsonb_set(payload, '{accepted}', accepted || to_jsonb(me::text))
  where id = p_message;
  perform private.save_plan_entry(me, plan);
  -- The proposer's entry, while they are still in the room.
  if jsonb_array_length(accepted) = 0 and exists (
       select 1 from public.conversation_members
       where conversation_id = plan.conversation_id and user_id = plan.sender_id) then
    perform private.save_plan_entry(plan.sender_id, plan);
  end if;
end
$$;
